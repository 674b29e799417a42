// Test-only definitions of operations that other parts of the game define, so that this program links on its own.
// The tests rely on none of them; this file goes when those parts are merged.
#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/TimedBooster.h"
#include "Other/Tools/MB.h"
// After the toolkit, which gives game code its plain name for links.
#include "Main/production/Machine.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AudioManager.h"

void AudioManager::OnStart() {}
void AudioManager::Play(AudioType /*type*/) {}
void CanvasController::CountDown(float /*time*/, int /*index*/) {}
void TimedBooster::OnFrame() {}
void TimedBooster::StartBoost(OnStopInfiniteStack /*onStopCallback*/, float /*time*/) {}
void Machine::OnEnable() {}
void Machine::OnStart() {}
void Machine::OnFrame() {}
void House::OnStart() {}
void CanvasController::HudCoin(int /*coin*/) {}
void LevelSpawner::SellAction(int /*index*/) {}
void LevelSpawner::EnablePlayerControl() {}
Level LevelSpawner::GetLevelData() { return currentLevelData; }
void ABTestManager::OnCreate() {}
void ABTestManager::Init() {}
