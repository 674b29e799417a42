/*
 * Checks the game's state every late frame and writes the scale only when it has to change.
 */
#include "Content/UI/ShownInPlay.h"

#include "Engine/Scene/Object.h"
#include "Main/game/GameController.h"

namespace content {

using namespace engine;

// Read before a frame can zero the scale, or zero would be what gets restored.
void ShownInPlay::OnCreate() { scale_ = Owner()->LocalScale(); }

void ShownInPlay::OnLateFrame() {
    const GameState state = GameController::State;
    const bool hidden = state == GameState::Starting || state == GameState::LevelCompleted;
    const Vector3 wanted = hidden ? Vector3{} : scale_;
    if (Owner()->LocalScale() != wanted) Owner()->SetLocalScale(wanted);
}

}  // namespace content
