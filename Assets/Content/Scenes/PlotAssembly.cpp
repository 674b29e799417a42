#include "Content/Scenes/PlotAssembly.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Plot/Environment.h"
#include "Content/Production/Carriers.h"
#include "Content/Production/Machines.h"
#include "Content/Production/Pieces.h"
#include "Content/Production/SalePoints.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/LevelSettings.h"
#include "Main/production/Bot.h"
#include "Main/production/BotBuy.h"
#include "Main/production/BotRandomMoveController.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMachine.h"
#include "Main/production/BrickWorker.h"
#include "Main/production/MachineManager.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/Sell.h"
#include "Main/production/WoodMachine.h"
#include "Main/production/WoodWorker.h"
#include "Main/production/Workers.h"
#include "Main/production/Zone.h"

namespace content {

using namespace engine;

namespace {

/// The parts of a machine template that its scripts link to.
struct MachineParts {
    Ref<Object> root;
    Ref<Object> group;
    Ref<Object> body;
    Ref<Object> pieces;
    Ref<Object> grid;
    Ref<Object> crew;
    Ref<Object> piece;

    MachineParts(Ref<Object> machine, Pieces::Kind kind)
        : root(machine),
          group(machine->ChildAt(Machines::kGroup)),
          body(group->ChildAt(Machines::kBody)),
          pieces(group->ChildAt(Machines::kPieces)),
          grid(group->ChildAt(Machines::kOutputGrid)),
          crew(machine->ChildAt(Machines::kCrew)),
          piece(Templates::Load(Pieces::PathOf(kind))) {}

    /// Spawn point `lane` of the one-worker layout; every layout places its lanes alike.
    Ref<Object> Lane(int lane) const {
        return group->ChildAt(Machines::kMachine)->ChildAt(0)->ChildAt(0)->ChildAt(lane);
    }
};

/// The machine script of kind `T` with what every kind shares: its output grid, crew and output zone.
template <class T>
Ref<T> AssembleMachine(const MachineParts& parts, MachineType type) {
    const Ref<T> machine = parts.group->ChildAt(Machines::kMachine)->Add<T>();
    machine->type = type;
    machine->MaxCapacity = Machines::kGridColumns * Machines::kGridRows * Machines::kGridLayers;
    machine->materialZoneTf = parts.pieces;
    machine->locationData = parts.grid;
    machine->spawnablePf = parts.piece;

    const Ref<BrickLocationData> grid = parts.grid->Add<BrickLocationData>();
    grid->brickzone = parts.pieces;
    grid->WarningTf = parts.group->ChildAt(Machines::kFullSign);

    const Ref<Workers> workers = parts.crew->Add<Workers>();
    workers->machine = machine;
    workers->MaxWorker = parts.crew->ChildCount();
    machine->workers = workers;

    const Ref<Zone> zone = parts.root->ChildAt(Machines::kOutputZone)->Add<Zone>();
    zone->materialZone = parts.pieces;

    // A made piece slides off the belt until it finds ground under it, then flies to its cell. The floor's surface
    // is that ground; a trigger, so that it stops no one walking over the low slab.
    const Ref<Object> floor = parts.root->AddChild("FloorSurface");
    const Ref<BoxCollider> surface = floor->Add<BoxCollider>();
    surface->SetTrigger(true);
    surface->SetCenter({-0.6f, 0.04f, 0});
    surface->SetSize({8.6f, 0.08f, 4.6f});
    return machine;
}

/// The object of a crew member that carries its animator, where its work script goes.
Ref<Object> Figure(Ref<Object> worker) { return worker->GetInChildren<Animator>(Search::All)->Owner(); }

void AssembleWoodMachine() {
    const MachineParts parts(Templates::Load(Machines::kWoodPath), Pieces::Kind::Wood);
    const Ref<WoodMachine> machine = AssembleMachine<WoodMachine>(parts, MachineType::Wood);
    machine->spawnPos1 = machine->spawnPos2 = parts.Lane(0);
    const Ref<Object> logs = parts.body->FindChild("Logs");
    for (int i = 0; i < parts.crew->ChildCount(); ++i) {
        const Ref<WoodWorker> worker = Figure(parts.crew->ChildAt(i))->Add<WoodWorker>();
        worker->machine = machine;
        worker->MyWood = logs->ChildAt(i % logs->ChildCount());
        worker->startpos = worker->MyWood->LocalPosition();
        worker->SpawnWood = parts.piece;
        worker->MaterialZone = parts.pieces;
        worker->LocationData = parts.grid;
        worker->MaterialSpawnPosition = parts.Lane(0);
    }
}

void AssembleBrickMachine() {
    const MachineParts parts(Templates::Load(Machines::kBrickPath), Pieces::Kind::Brick);
    const Ref<BrickMachine> machine = AssembleMachine<BrickMachine>(parts, MachineType::Brick);
    // The press keeps its feed inside the input area, which it hides while it needs no input.
    machine->Inventory = parts.group->ChildAt(Machines::kInputArea)->AddChild("Feed");
    machine->movingPart1 = parts.body->FindChild(Machines::kMovingPart1);
    machine->movingPart2 = parts.body->FindChild(Machines::kMovingPart2);
    machine->movingPart1StartPos = machine->movingPart1->LocalPosition();
    machine->movingPart2StartPos = machine->movingPart2->LocalPosition();
    machine->spawnPos1 = parts.Lane(0);
    machine->spawnPos2 = parts.Lane(1);
    for (int i = 0; i < parts.crew->ChildCount(); ++i) {
        // The crew works the two presses in turn.
        const bool first = i % 2 == 0;
        const Ref<BrickWorker> worker = Figure(parts.crew->ChildAt(i))->Add<BrickWorker>();
        worker->machine = machine;
        worker->LocationData = parts.grid;
        worker->MyMachinePart = first ? machine->movingPart1 : machine->movingPart2;
        worker->SpawnBrick = parts.piece;
        worker->MaterialZone = parts.pieces;
        worker->SpawnPos = first ? machine->spawnPos1 : machine->spawnPos2;
    }
}

void AssembleBuyers() {
    const Ref<Object> group = Templates::Load(SalePoints::kBuyersPath);
    group->Add<BotBuy>();
    for (const Ref<Object>& buyer : group->Children()) {
        buyer->Add<BotRandomMoveController>();
        buyer->Add<Bot>();
    }
}

void MoneyText(Ref<Object> root) {
    // Tilted like the camera, so the amount reads square on.
    const Ref<Object> canvas = root->AddChild("Canvas");
    canvas->SetLocalEulerAngles({45, 0, 0});
    canvas->SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas->Add<RectTransform>()->SetSizeDelta({300, 100});
    canvas->Add<Canvas>()->mode = Canvas::Mode::World;
    const Ref<Object> label = canvas->AddChild("Label");
    label->Add<RectTransform>()->SetSizeDelta({300, 100});
    const Ref<Text> text = label->Add<Text>();
    text->fontSize = 60;
    text->color = palette::kHelmet;
    text->outlineColor = palette::kInk;
    text->outlineWidth = 0.2f;
}

}  // namespace

void PlotAssembly::AssembleTemplates() {
    AssembleWoodMachine();
    AssembleBrickMachine();
    AssembleBuyers();
    Carriers::Assemble();
    Templates::Register(kMoneyTextPath, MoneyText);
}

Ref<Object> PlotAssembly::Ground(Ref<Object> parent) {
    const Ref<Object> ground = parent->AddChild("Ground");
    const Ref<LevelSettings> settings = ground->Add<LevelSettings>();
    const Ref<Object> cover = ground->AddChild("Cover");
    cover->AddChild("Pieces")->AddChild("Piece");
    cover->AddChild("Arrival");
    settings->Machines = ground->AddChild("Machines");
    settings->GroundModel = ground->AddChild("Model");
    settings->GroundModel->AddChild("Zero");
    settings->GroundModel->AddChild("Hidden");
    settings->Houses = ground->AddChild("Houses");
    return ground;
}

Ref<EnvSpawner> PlotAssembly::Environment(Ref<Object> environment) {
    using content::Environment;
    const Ref<EnvSpawner> es = environment->Add<EnvSpawner>();
    es->bgGroundTf = environment->ChildAt(Environment::kBackground);
    es->movableParentTf = environment->ChildAt(Environment::kMovable);
    es->bgBuildingParentTf = environment->ChildAt(Environment::kBuildings);
    const Ref<Object> movable = es->movableParentTf;
    es->groundTf = movable->ChildAt(Environment::kGround);
    es->frontRoadTf = movable->ChildAt(Environment::kFrontRoad);
    es->rearRoadTf = movable->ChildAt(Environment::kRearRoad);
    es->leftRoadTf = movable->ChildAt(Environment::kLeftRoad);
    es->rightRoadTf = movable->ChildAt(Environment::kRightRoad);
    // The spawner widens the plot by moving its "left" fence and side wall towards +x and its "right" ones towards
    // -x, so they are the fence and wall on the +x and -x sides: the side walls swap places to match.
    es->leftFenceTf = movable->ChildAt(Environment::kRightFence);
    es->rightFenceTf = movable->ChildAt(Environment::kLeftFence);
    es->rearFenceTf = movable->ChildAt(Environment::kRearFence);
    es->collidersTf = movable->ChildAt(Environment::kColliders);
    const Ref<Object> plusSide = es->collidersTf->ChildAt(EnvSpawner::kLeftBoundary[0]);
    const Ref<Object> minusSide = es->collidersTf->ChildAt(EnvSpawner::kRightBoundary[0]);
    const Vector3 plusAt = plusSide->LocalPosition();
    plusSide->SetLocalPosition(minusSide->LocalPosition());
    minusSide->SetLocalPosition(plusAt);
    es->fenceSegmentPf = Templates::Load(Environment::kFencePath);
    es->roadSegmentPf = Templates::Load(Environment::kRoadPath);
    es->roadTurnPf = Templates::Load(Environment::kRoadTurnPath);
    es->bgBuildingPfs = {Templates::Load(Environment::kBuildingPath)};
    es->GroundCol = {palette::kGrass, palette::kGrassDark, palette::kGrass, palette::kGrassDark};
    return es;
}

void PlotAssembly::SellPoint(Ref<Object> point) {
    const Ref<Sell> sell = point->Get<Sell>();
    sell->Truck = point->ChildAt(0);
    sell->SellZone = point->ChildAt(1);
    sell->RecycleTruck = point->ChildAt(2);

    // The quota counter is a world label over the ground marking's counter, which it replaces.
    const Ref<Object> marking = sell->SellZone->ChildAt(0);
    const Ref<Object> counter = marking->ChildAt(2);
    const Ref<Object> label = counter->AddChild("Label");
    label->Add<RectTransform>()->SetSizeDelta({200, 60});
    label->Add<Canvas>()->mode = Canvas::Mode::World;
    label->SetLocalScale({0.01f, 0.01f, 0.01f});
    const Ref<Object> textObject = label->AddChild("Text");
    textObject->Add<RectTransform>()->SetSizeDelta({200, 60});
    sell->SellLimitUI = textObject->Add<Text>();
    sell->SellLimitUI->color = palette::kMachineDark;
    counter->Get<TextMesh>()->text.clear();
}

void PlotAssembly::MachinePads(Ref<Object> pads) {
    const std::vector<Ref<Object>> machines = {Templates::Load(Machines::kWoodPath),
                                               Templates::Load(Machines::kBrickPath)};
    for (int i = 0; i < MachineManager::kPads; ++i) {
        const Ref<Object> pad = Copy(Templates::Load(SalePoints::kPadPath), pads);
        const Ref<MachineSlot> slot = pad->Add<MachineSlot>();
        slot->priceText = pad->ChildAt(1)->Get<TextMesh>();
        slot->MachineText = pad->ChildAt(2)->Get<TextMesh>();
        // The pad's badges show wood and brick; every other material shows the brick badge. The pad tints the shown
        // badge through a graphic, which draws nothing outside a canvas, so the badge keeps its own colours.
        const Ref<Object> icons = pad->ChildAt(3);
        for (const Ref<Object>& icon : icons->Children()) icon->Add<Image>();
        for (int type = 0; type <= static_cast<int>(MachineType::Glass2); ++type)
            slot->icons.push_back(icons->ChildAt(std::min(type, icons->ChildCount() - 1)));
        slot->machines = machines;
        if (i > 0) pad->SetActive(false);
    }
}

}  // namespace content
