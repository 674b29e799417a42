// Test-only definitions of neighbours' operations that production calls and that are not built yet. Each does the
// least the production tests rely on.
#include "Main/game/CameraController.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/game/TimedBooster.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineManager.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionData.h"

void ABTestManager::OnCreate() { Instance = this; }

void Player::SpendMoney(int amount) { Set(Data::Coin, I(Data::Coin) - amount); }

void Inventory::OnFrame() { size = Owner()->ChildCount(); }
Ref<engine::Object> Inventory::GetLastChild(MachineType type) {
    for (int i = Owner()->ChildCount() - 1; i >= 0; --i) {
        const Ref<engine::Object> piece = Owner()->ChildAt(i);
        if (piece->tag != NameOf(type)) continue;
        piece->SetParent(nullptr);
        return piece;
    }
    return nullptr;
}

void BrickMovement::OnEnable() {}
void BrickMovement::OnStart() {}
void BrickMovement::OnFrame() {}
void BrickMovement::OnPhysicsStep() {}
engine::Routine BrickMovement::Move2(engine::Vector3 target, Ref<engine::Object> /*setParent*/) {
    Owner()->SetPosition(target);
    co_await engine::kNextFrame;
}

void BrickLocationData::OnEnable() {}
void BrickLocationData::MaxCapacity(bool MaxCap) { isMax = MaxCap; }

void TimedBooster::OnFrame() {
    if (!isStarted) return;
    timer += A::DT();
    if (timer <= stopAt) return;
    isStarted = false;
    timer = 0;
    if (onStopEvent) onStopEvent();
}
void TimedBooster::StartBoost(OnStopInfiniteStack onStopCallback, float time) {
    isStarted = true;
    stopAt = time;
    onStopEvent = std::move(onStopCallback);
}

void CanvasController::CountDown(float /*time*/, int /*index*/) {}
void CameraController::Focus(Ref<engine::Object> /*pos*/) {}

// The surroundings of an extended plot move the pads by 10 units, as the real ones do when a plot reverts.
void EnvSpawner::CrtEnv(int /*machineCount*/, bool /*extending*/, bool /*isGrid*/) {
    if (const Ref<MachineManager> manager = A::LS()->machineManager) {
        manager->Owner()->SetPosition(manager->Owner()->Position() + engine::Vector3{10, 0, 0});
    }
}

void LevelSpawner::PickMaterials() {}
bool LevelSpawner::IsRVCarrierOn() { return false; }

void AudioManager::OnStart() {}
void AudioManager::Play(AudioType /*type*/) {}
