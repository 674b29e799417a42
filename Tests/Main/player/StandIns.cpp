// Test-only stand-ins for operations of other classes that the player's scripts call and that are declared but not
// yet defined here. Each does the least that the player relies on. Delete this file once those classes are defined.

#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/Inventory.h"
#include "Main/production/Machine.h"
#include "Main/production/Sell.h"
#include "Main/production/Zone.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AudioManager.h"
#include "Other/Tools/Enums.h"

// The count is taken once a frame, so after an add or a removal size keeps the old number until
// the next frame.
void Inventory::OnFrame() { size = Owner()->ChildCount(); }
// The parent is set first because the cleared rotation is local to it.
void Inventory::addInventory(Ref<engine::Object> K) {
    K->SetParent(Owner());
    K->SetLocalRotation({});
}
// An empty stack returns early, as the last index would be -1. The piece is detached before it is
// destroyed, so the child count drops at once, whenever the destruction itself takes effect.
void Inventory::decInventory() {
    if (Owner()->ChildCount() == 0) return;
    const Ref<engine::Object> top = Owner()->ChildAt(Owner()->ChildCount() - 1);
    top->SetParent({});
    engine::Destroy(top);
}
// Searches from the top of the stack down for a piece whose tag is the type's name. The piece is
// detached but not destroyed, so the caller has to place or destroy it; without a match the result
// is an empty reference.
Ref<engine::Object> Inventory::GetLastChild(MachineType type) {
    for (int i = Owner()->ChildCount() - 1; i >= 0; --i) {
        const Ref<engine::Object> piece = Owner()->ChildAt(i);
        if (piece->tag != NameOf(type)) continue;
        piece->SetParent({});
        return piece;
    }
    return {};
}

void Sell::OnStart() {}
void Sell::UpdateUI() {}
// Ends without waiting a frame, leaving no sell limit but -1 and the player marked as outside.
engine::Routine Sell::MoveCar() {
    SellLimit = -1;
    playerin = false;
    co_return;
}

void Zone::OnStart() {}
void Zone::OnTriggerEnter(Ref<engine::Collider>) {}
void Zone::OnTriggerExit(Ref<engine::Collider>) {}

void BrickLocationData::OnEnable() {}

void BrickMovement::OnEnable() {}
void BrickMovement::OnStart() {}
void BrickMovement::OnFrame() {}
void BrickMovement::OnPhysicsStep() {}
// The new parent is set at once, the world position and isInZone only a frame later. Code that
// looks in between sees the piece under its new parent but at its old place.
engine::Routine BrickMovement::Move2(engine::Vector3 target, Ref<engine::Object> setParent) {
    Owner()->SetParent(setParent);
    co_await engine::kNextFrame;
    Owner()->SetPosition(target);
    isInZone = true;
}

void Machine::OnEnable() {}
void Machine::OnStart() {}
void Machine::OnFrame() {}

void House::OnStart() {}
engine::Routine House::Build(Ref<Inventory>) { co_return; }

void CanvasController::HudCoin(int) {}
void CanvasController::CountDown(float, int) {}
void CanvasController::ResetCountDown() {}

bool LevelSpawner::IsRVCarrierOn() { return true; }
void LevelSpawner::NextLevel() {}

void AudioManager::OnStart() {}
void AudioManager::Play(AudioType) {}

// The first manager created stays the instance; later ones leave it alone.
void ABTestManager::OnCreate() {
    if (!Instance) Instance = this;
}
void ABTestManager::Init() {}
