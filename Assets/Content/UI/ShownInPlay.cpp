#include "Content/UI/ShownInPlay.h"

#include "Engine/Scene/Object.h"
#include "Main/game/GameController.h"

namespace content {

using namespace engine;

void ShownInPlay::OnCreate() { scale_ = Owner()->LocalScale(); }

void ShownInPlay::OnLateFrame() {
    const Vector3 wanted = GameController::State == GameState::Starting ? Vector3{} : scale_;
    if (Owner()->LocalScale() != wanted) Owner()->SetLocalScale(wanted);
}

}  // namespace content
