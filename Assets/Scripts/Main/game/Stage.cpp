/*
 * Records a marker's state and plays its animation; the returned names form part of the animator's
 * state names, so Done plays "StageDone".
 */
#include "Main/game/Stage.h"

#include <string>

#include "Engine/Animation/Animator.h"
#include "Other/Extentions/ExtensionComponent.h"

namespace {

std::string_view NameOf(StageState state) {
    switch (state) {
        case StageState::None: return "None";
        case StageState::Selected: return "Selected";
        case StageState::Done: return "Done";
    }
    return "";
}

}  // namespace

void Stage::SetState(StageState s) {
    if (s == state) return;
    state = s;
    Gc<engine::Animator>(go())->Play("Stage" + std::string(NameOf(s)));
}
