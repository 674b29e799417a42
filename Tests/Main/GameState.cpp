#include "GameState.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Main/game/GameController.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/OrrinHelper.h"

namespace tests {

void ResetGameState() {
    GameController::State = GameState::Starting;
    GameController::IsBonusLevel = false;
    GameController::IsAutoCollect = true;
    GameController::IsVibration = false;
    GameController::MetaHouseLevel = 0;
    GameController::GameTime = 0;
    GameController::PlayerName.clear();
}

void ResetSceneState() {
    ResetGameState();
    ABTestManager::Instance = nullptr;
    OrrinHelper::Instance = nullptr;
    A::currentTruck = {};
}

}  // namespace tests
