// Test-only definitions of operations that other parts of the game own, so that the screens link and run alone.
#include "StandIns.h"

#include "Other/Tools/A.h"

#include "Main/game/EndOfLevel.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/game/MiniGame.h"
#include "Main/game/Stage.h"
#include "Main/production/BotBuy.h"
#include "Main/screens/CanvasController.h"

void GameController::Play() {
    ++tests::standins::plays;
    State = GameState::Playing;
    A::CC()->ShowHud();
}

int LevelSpawner::CountCompletedBuildings(bool /*onStart*/) { return ++tests::standins::completionCounts; }
void LevelSpawner::NextLevel() { ++tests::standins::nextLevels; }
void BotBuy::Accept() { ++tests::standins::accepts; }
bool MaterialStatus::CheckBuildable() { return Buildable || size >= maxsize; }
void Stage::SetState(StageState next) { this->state = next; }
int MiniGame::GetResult() { return 4; }
void EndOfLevel::OnEnable() {}
void EndOfLevel::OnStart() {}
void EndOfLevel::OnFrame() {}
void MiniGame::OnFrame() {}
