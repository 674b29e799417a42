/*
 * Gives methods of the game's classes small test bodies: many are empty, others add a line to a
 * call log or work on a map of machine records. Tests read the log through `Calls` and `Count` and
 * can prepare or inspect the records through `Records`. Log and map live in static locals that
 * outlast a test, so leftovers stay until `Reset`. These are definitions of the real class
 * members, so a program that also links other definitions of them breaks the one-definition rule.
 */
#include "StandIns.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"

// The level-end widget's header leans on the link name that the game controller's headers bring.
#include "Main/game/EndOfLevel.h"
#include "Main/game/House.h"
#include "Main/game/Level.h"
#include "Main/game/Player.h"
#include "Main/game/PlayerHoleIoController.h"
#include "Main/production/BotBuy.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineManager.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/Sell.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/IAReviewManager.h"
#include "Other/Extentions/ExtensionGameObject.h"

namespace tests::standins {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Matches by prefix, so "GameOver" counts "GameOver 3" and "GameOver 12" alike, and an empty
// prefix counts the whole log.
int Count(const std::string& prefix) {
    return static_cast<int>(
        std::ranges::count_if(Calls(), [&](const std::string& call) { return call.starts_with(prefix); }));
}

std::map<MachineType, SerializableMachineData>& Records() {
    static std::map<MachineType, SerializableMachineData> records;
    return records;
}

void Reset() {
    Calls().clear();
    Records().clear();
}

}  // namespace tests::standins

using tests::standins::Calls;

void CanvasController::HudCoin(int) {}
void CanvasController::HudHammer() { Calls().push_back("HudHammer"); }
void CanvasController::HudScore(float) {}
void CanvasController::HudBest(float) {}
void CanvasController::HudDiamond(int) {}
void CanvasController::HudKills(int) {}
void CanvasController::HudLife(int) {}
void CanvasController::HudLevelBar(int, float, float, std::string, int) {}
void CanvasController::ShowHud() {}
void CanvasController::GameOver(float, float, float, int level, bool) {
    Calls().push_back("GameOver " + std::to_string(level));
}
void CanvasController::NewBest(float, float, int level) { Calls().push_back("NewBest " + std::to_string(level)); }
void CanvasController::LevelCompleted(float, int level) {
    Calls().push_back("LevelCompleted " + std::to_string(level));
}
void CanvasController::Resume(float) { GameController::LeavePause(); }

void EndOfLevel::OnEnable() {}
void EndOfLevel::OnStart() {}
void EndOfLevel::OnFrame() {}

void House::OnStart() {}
// Takes just the type from `houseData`. The model is filled up to two part groups, so a second
// call on the same house adds none.
void House::Init(HouseData houseData) {
    selectedType = houseData.type;
    Calls().push_back("House::Init " + std::to_string(idx));
    const Ref<engine::Object> model = Child(Owner(), 0);
    while (model->ChildCount() < 2) model->AddChild("Part group");
}
Ref<engine::Object> House::GetHouseModel() {
    if (!housemodel) housemodel = Child(Owner(), 0);
    return housemodel;
}
void House::SetZone(bool) { Show(Child(Owner(), 1)); }
void House::HideZone() { Hide(Child(Owner(), 1)); }
void House::DisableFloorCollider() {}

void IAReviewManager::RequestReview() { Calls().push_back("RequestReview"); }
void ABTestManager::OnCreate() {}

void Inventory::OnFrame() {}
void Inventory::EmptyInventory() {
    for (const Ref<engine::Object>& piece : Owner()->Children()) engine::Destroy(piece);
}

void MachineManager::Init(Level) { Calls().push_back("MachineManager::Init"); }
void MachineSlot::OnStart() {}
void MachineSlot::OnTriggerStay(Ref<engine::Collider>) {}
void MachineSlot::SetPrice(int price) { Price = price; }

void Player::MouseButtonDown() {}
void PlayerHoleIoController::OnStart() {}
void PlayerHoleIoController::OnFrame() {}
void BotBuy::OnStart() {}
void Sell::OnStart() {}
void Sell::Init() {}

// Indexing the map creates a default record for a type not seen before, so the result is not null.
// The pointer holds until the records are cleared, since adding to a `std::map` leaves its other
// elements in place.
SerializableMachineData* SerializedDataManager::GetMachineData(MachineType type) {
    return &tests::standins::Records()[type];
}
void SerializedDataManager::SaveData() { Calls().push_back("SaveData"); }
void SerializedDataManager::ResetData() {
    tests::standins::Records().clear();
    Calls().push_back("ResetData");
}
// Adds a zero entry for one more building to the record of each machine type, creating missing
// records; two calls add two zeros to each.
void SerializedDataManager::IncreaseBuildingCount() {
    for (MachineType type : kMembers<MachineType>) tests::standins::Records()[type].buildingProgresses.push_back(0);
}
