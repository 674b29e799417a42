/*
 * Builds the parts of a plot in code, so that tests need no stored scenes. The builders add
 * children in a fixed order, because positions among siblings are part of the layout: inserting a
 * child earlier shifts the index of those after it. The Register functions hand the engine recipes
 * that fill a root object, while the Add functions fill or create objects directly and return the
 * component with its references set. The test base class at the top resets the process-wide game
 * state around each test.
 */
#include "PlotFixture.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/production/MachineManager.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/Sell.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/Enums.h"

namespace tests {

using engine::Object;
using engine::Ref;

// The A/B record is cleared separately because ResetGameState leaves it alone.
GameStateTest::GameStateTest(engine::Settings settings) : EngineTest(std::move(settings)) {
    ResetGameState();
    ABTestManager::Instance = {};
}

// A derived destructor body runs before the base destructor, so the state is reset while the
// EngineTest part still exists.
GameStateTest::~GameStateTest() {
    ResetGameState();
    ABTestManager::Instance = {};
}

// An entry {Wood, Brick} becomes a level with two one-storey, unpaintable houses, and an empty
// entry becomes a level without houses.
std::shared_ptr<LevelDataScriptableObject> Levels(const std::vector<std::vector<HouseType>>& levels) {
    auto list = std::make_shared<LevelDataScriptableObject>();
    for (const auto& types : levels) {
        // The reference is used only until the next round, since another emplace_back may move the
        // levels in memory.
        Level& level = list->data.emplace_back();
        for (HouseType type : types) level.houseDatas.emplace_back(type, 1, false);
    }
    return list;
}

Ref<House> AddHouse(Ref<Object> root) {
    root->AddChild("Model");
    const Ref<Object> zone = root->AddChild("Build zone");
    zone->tag = "House";
    zone->Add<engine::BoxCollider>()->SetTrigger(true);
    const Ref<Object> look = zone->AddChild("Look");
    engine::RectTransform::Require(*look->AddChild("Rect"));
    look->AddChild("Arrow");
    look->AddChild("Strip");
    const Ref<Object> counters = zone->AddChild("Counters");
    counters->AddChild("Background");
    counters->AddChild("Earlier counter");
    // The component goes on after the children it works with exist; its build zone is then
    // assigned by hand.
    const Ref<House> house = root->Add<House>();
    house->buildZoneTf = zone;
    return house;
}

void RegisterHouse(const std::string& name) {
    engine::Templates::Register(name, [](Ref<Object> root) { AddHouse(root); });
}

void RegisterHouseModel(const std::string& folder, std::function<void(Ref<Object>)> ground,
                        std::function<void(Ref<Object>)> storey, const Roof& roof) {
    engine::Templates::Register(folder + "/1", std::move(ground));
    engine::Templates::Register(folder + "/2", std::move(storey));
    // The roof is captured by value because the recipe is stored and can run after the caller's
    // Roof is gone. The tag goes on the group, not on the roof inside it. With the default hidden
    // = true, a height of 3 gives an inactive roof at y 3.
    engine::Templates::Register(folder + "/3", [roof](Ref<Object> root) {
        const Ref<Object> group = root->AddChild("Roof group");
        group->tag = roof.tag;
        group->AddChild("Roof", {0, roof.y, 0})->SetActive(!roof.hidden);
    });
    engine::Templates::Register(folder + "/SUURI",
                                [](Ref<Object> root) { root->AddChild("Floor")->Add<engine::BoxCollider>(); });
}

Ref<EnvSpawner> AddSurroundings() {
    engine::Templates::Register("Plot/Segment", [](Ref<Object> root) { root->AddChild("Turn"); });
    const Ref<Object> root = engine::NewObject("Surroundings");
    const Ref<EnvSpawner> es = root->Add<EnvSpawner>();
    root->AddChild("Plot");
    root->AddChild("Grid side")->AddChild("Shifted");
    es->movableParentTf = root->AddChild("Movable");
    es->groundTf = es->movableParentTf->AddChild("Ground");
    // Each call makes a new material, so recolouring this ground does not reach one built by
    // another call.
    es->groundTf->AddChild("Model")->Add<engine::MeshRenderer>()->SetSharedMaterial(
        std::make_shared<engine::Material>());
    es->bgGroundTf = root->AddChild("Backdrop");
    es->bgGroundTf->AddChild("Model");
    es->bgBuildingParentTf = root->AddChild("Backdrop buildings");
    es->collidersTf = es->movableParentTf->AddChild("Boundary");
    for (const char* side : {"Rear", "Front", "Left", "Right"}) es->collidersTf->AddChild(side);
    // Child 0 is the widening and child 1 holds the segments; tests count the pieces of a road
    // through index 1.
    const auto strip = [&](const char* name) {
        const Ref<Object> road = es->movableParentTf->AddChild(name);
        road->AddChild("Widening");
        road->AddChild("Segments");
        return road;
    };
    es->frontRoadTf = strip("Front road");
    es->rearRoadTf = strip("Rear road");
    es->leftRoadTf = strip("Left road");
    es->rightRoadTf = strip("Right road");
    es->rearFenceTf = strip("Rear fence");
    // Unlike the rear fence, the side fences have no inner holders: their pieces are direct
    // children, and tests count them that way.
    es->leftFenceTf = es->movableParentTf->AddChild("Left fence");
    es->rightFenceTf = es->movableParentTf->AddChild("Right fence");
    const Ref<Object> segment = engine::Templates::Load("Plot/Segment");
    es->fenceSegmentPf = segment;
    es->roadSegmentPf = segment;
    es->roadTurnPf = segment;
    es->bgBuildingPfs = {segment};
    es->GroundCol = {engine::Color{1, 1, 1, 1}, engine::Color{1, 0, 0, 1}, engine::Color{0, 1, 0, 1},
                     engine::Color{0, 0, 1, 1}};
    return es;
}

Ref<Sell> AddSellPoint(Ref<Object> root) {
    const Ref<Sell> sell = root->Add<Sell>();
    sell->Truck = root->AddChild("Truck");
    sell->SellZone = root->AddChild("Sell zone");
    const Ref<Object> marks = sell->SellZone->AddChild("Marks");
    // The bound is an index, not a count, hence <=: a value of 3 makes four marks, 0 to 3.
    for (int i = 0; i <= Sell::kClosedMark[1]; ++i) marks->AddChild("Mark");
    sell->SellZone->AddChild("Trigger");
    sell->SellZone->AddChild("Shop point");
    sell->RecycleTruck = root->AddChild("Recycle truck");
    sell->SellLimitUI = root->AddChild("Counter")->Add<engine::Text>();
    return sell;
}

std::vector<Ref<MachineSlot>> AddPads(Ref<MachineManager> manager, const std::vector<Ref<Object>>& machines,
                                      int count) {
    std::vector<Ref<MachineSlot>> pads;
    for (int i = 0; i < count; ++i) {
        // Pads hang under the manager's object, so moving that object moves them too.
        const Ref<Object> padObject = manager->Owner()->AddChild("Pad");
        const Ref<MachineSlot> pad = padObject->Add<MachineSlot>();
        pad->machines = machines;
        pad->priceText = padObject->AddChild("Price")->Add<engine::TextMesh>();
        pad->MachineText = padObject->AddChild("Name")->Add<engine::TextMesh>();
        // The loop follows the enum's member list, so a new machine type gets its icon without a
        // change here.
        for (std::size_t icon = 0; icon < kMembers<MachineType>.size(); ++icon) {
            pad->icons.push_back(padObject->AddChild("Icon"));
            pad->icons.back()->Add<engine::Image>();
        }
        Hide(padObject);
        pads.push_back(pad);
    }
    return pads;
}

}  // namespace tests
