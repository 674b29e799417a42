#include "Content/Production/MachineAssembly.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Effects/Effects.h"
#include "Content/Production/HiddenInPile.h"
#include "Content/Production/Machines.h"
#include "Content/Production/Pieces.h"
#include "Content/Production/UpgradePanel.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextMesh.h"
#include "Main/production/BlockMachine.h"
#include "Main/production/BlockWorker.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMachine.h"
#include "Main/production/BrickWorker.h"
#include "Main/production/FurnitureMachine.h"
#include "Main/production/FurnitureWorker.h"
#include "Main/production/GlassMachine.h"
#include "Main/production/GlassWorker.h"
#include "Main/production/MachineColor.h"
#include "Main/production/MachineResourceCounter.h"
#include "Main/production/MetalMachine.h"
#include "Main/production/MetalWorker.h"
#include "Main/production/PaintMachine.h"
#include "Main/production/PaintWorker.h"
#include "Main/production/WoodMachine.h"
#include "Main/production/WoodWorker.h"
#include "Main/production/Workers.h"
#include "Main/production/Zone.h"
#include "Main/screens/MachineUpgradeUI.h"
#include "Other/Tools/Enums.h"

namespace content {

using namespace engine;
using Drive = Machines::Drive;

namespace {

/// The crew object shrinks by this much on each axis when it starts (the long plots); it is built larger by as much,
/// so the workers stand where their machine puts them.
constexpr float kCrewShrink = 0.2f;

/// The parts of a machine template that its scripts link to.
struct MachineParts {
    Ref<Object> root;
    Ref<Object> group;
    Ref<Object> body;
    Ref<Object> object;
    Ref<Object> pieces;
    Ref<Object> grid;
    Ref<Object> crew;
    Ref<Object> piece;

    MachineParts(Ref<Object> machine, Pieces::Kind kind)
        : root(machine),
          group(machine->ChildAt(Machines::kGroup)),
          body(group->ChildAt(Machines::kBody)),
          object(group->ChildAt(Machines::kMachine)),
          pieces(group->ChildAt(Machines::kPieces)),
          grid(group->ChildAt(Machines::kOutputGrid)),
          crew(machine->ChildAt(Machines::kCrew)),
          piece(engine::Templates::Load(Pieces::PathOf(kind))) {}

    /// Spawn point `lane` of the one-worker layout; every layout of a kind places its lanes alike.
    Ref<Object> Lane(int lane) const { return object->ChildAt(0)->ChildAt(0)->ChildAt(lane); }
    Ref<Object> Part(const char* name) const { return body->FindChild(name); }
};

/// The upgrade panel: the worker button hires the next worker of the crew, the capacity button buys the machine's
/// next capacity step.
void AssemblePanel(const MachineParts& parts, const Ref<Machine>& machine, const Ref<::Workers>& workers) {
    const UpgradePanel panel = UpgradePanel::Of(parts.root->ChildAt(Machines::kUpgradePanel)->ChildAt(0));
    const Ref<MachineUpgradeUI> ui = panel.root->Add<MachineUpgradeUI>();
    ui->WorkerNumberText = panel.workers.count;
    ui->WorkerPriceText = panel.workers.buy.label;
    ui->WorkerButton = panel.workers.buy.button;
    ui->MachineCapacityText = panel.capacity.count;
    ui->MachineCapacityPriceText = panel.capacity.buy.label;
    ui->CapacityButton = panel.capacity.buy.button;
    machine->MyCanvas = ui;
    workers->MyCanvas = ui;
    panel.workers.buy.button->onClick.Add(workers, &::Workers::HireWorker);
    panel.capacity.buy.button->onClick.Add(machine, &Machine::UpgradeCap);
}

/// The machine script of kind `T` with what every kind shares: its output grid, crew and output zone.
template <class T>
Ref<T> AssembleMachine(const MachineParts& parts, MachineType type) {
    const Ref<T> machine = parts.object->Add<T>();
    machine->type = type;
    machine->MaxCapacity = Machines::kGridColumns * Machines::kGridRows * Machines::kGridLayers;
    machine->materialZoneTf = parts.pieces;
    machine->locationData = parts.grid;
    machine->spawnablePf = parts.piece;

    const Ref<BrickLocationData> grid = parts.grid->Add<BrickLocationData>();
    grid->brickzone = parts.pieces;
    grid->WarningTf = parts.group->ChildAt(Machines::kFullSign);
    parts.grid->Add<HiddenInPile>();

    const Ref<::Workers> workers = parts.crew->Add<::Workers>();
    workers->machine = machine;
    workers->MaxWorker = parts.crew->ChildCount();
    machine->workers = workers;
    AssemblePanel(parts, machine, workers);
    const float crewScale = 1 + kCrewShrink;
    parts.crew->SetLocalScale({crewScale, crewScale, crewScale});

    parts.root->ChildAt(Machines::kOutputZone)->Add<Zone>()->materialZone = parts.pieces;
    return machine;
}

/// A kind's rescale shrinks its machine object and moves it by `shift`; the object and its layouts are placed so
/// that afterwards the lanes' spawn points (and the paint's surface) are where the body has them.
void KeepLanesInPlace(const MachineParts& parts, const Machine& machine, Vector3 shift) {
    parts.object->SetLocalPosition(-shift);
    const Vector3 scale = machine.smallMachineScale;
    for (const Ref<Object>& layout : parts.object->Children())
        layout->SetLocalScale({1 / scale.x, 1 / scale.y, 1 / scale.z});
}

/// Each crew member's work script, on the object of theirs that carries the animator, set up by `link`.
template <class W, class Link>
void Crew(const MachineParts& parts, const Ref<Machine>& machine, Link link) {
    for (int i = 0; i < parts.crew->ChildCount(); ++i) {
        const Ref<Object> figure = parts.crew->ChildAt(i)->GetInChildren<Animator>(Search::All)->Owner();
        const Ref<W> worker = figure->Add<W>();
        worker->machine = machine;
        link(*worker, i);
    }
}

/// Machines whose workers make the pieces, each pushing a log or board of the body through the cut, which throws
/// sawdust from `blade` (a part of the body).
template <class T, class W>
void Cutters(const MachineParts& parts, MachineType type, Vector3 shift, const char* blade, Vector3 cut) {
    const Ref<T> machine = AssembleMachine<T>(parts, type);
    KeepLanesInPlace(parts, *machine, shift);
    machine->spawnPos1 = machine->spawnPos2 = parts.Lane(0);
    const Ref<Object> logs = parts.Part(Machines::kLogs);
    const Ref<ParticleSystem> sawdust = Effects::Sawdust(parts.Part(blade), cut);
    Crew<W>(parts, machine, [&](W& worker, int i) {
        worker.MyWood = logs->ChildAt(i % logs->ChildCount());
        worker.startpos = worker.MyWood->LocalPosition();
        worker.SpawnWood = parts.piece;
        worker.MaterialZone = parts.pieces;
        worker.LocationData = parts.grid;
        worker.MaterialSpawnPosition = parts.Lane(0);
        worker.CutParticle = sawdust;
    });
}

/// Machines whose two heads stamp the pieces on the belt; the crew works the two heads in turn. Each strike throws
/// sparks, or clay dust unless `sparks`.
template <class T, class W>
void Presses(const MachineParts& parts, MachineType type, Vector3 shift, bool sparks) {
    const Ref<T> machine = AssembleMachine<T>(parts, type);
    KeepLanesInPlace(parts, *machine, shift);
    if constexpr (requires { machine->Inventory; }) {
        // The press keeps its feed inside the input area, which it hides while it needs no input.
        machine->Inventory = parts.group->ChildAt(Machines::kInputArea)->AddChild("Feed");
    }
    machine->movingPart1 = parts.Part(Machines::kMovingPart1);
    machine->movingPart2 = parts.Part(Machines::kMovingPart2);
    machine->movingPart1StartPos = machine->movingPart1->LocalPosition();
    machine->movingPart2StartPos = machine->movingPart2->LocalPosition();
    for (const Ref<Object>& head : {machine->movingPart1, machine->movingPart2}) Effects::Strike(head, {}, sparks);
    machine->spawnPos1 = parts.Lane(0);
    machine->spawnPos2 = parts.Lane(1);
    Crew<W>(parts, machine, [&](W& worker, int i) {
        worker.MyMachinePart = i % 2 == 0 ? machine->movingPart1 : machine->movingPart2;
        worker.MaterialZone = parts.pieces;
        worker.LocationData = parts.grid;
        if constexpr (requires { worker.SpawnPos; })
            worker.SpawnPos = i % 2 == 0 ? machine->spawnPos1 : machine->spawnPos2;
    });
}

void Mill(const MachineParts& parts, MachineType type) {
    const Ref<MetalMachine> machine = AssembleMachine<MetalMachine>(parts, type);
    KeepLanesInPlace(parts, *machine, {});
    machine->steelRod1 = parts.Part(Machines::kRod1);
    machine->steelRod2 = parts.Part(Machines::kRod2);
    machine->cutter1 = parts.Part(Machines::kCutter1);
    machine->cutter2 = parts.Part(Machines::kCutter2);
    machine->SpawnMetal = parts.piece;
    machine->spawnPos1 = parts.Lane(0);
    machine->spawnPos2 = parts.Lane(1);
    const Ref<ParticleSystem> sparks[] = {Effects::Sparks(machine->cutter1, {}), Effects::Sparks(machine->cutter2, {})};
    Crew<MetalWorker>(parts, machine, [&](MetalWorker& worker, int i) {
        worker.metalMachine = machine;
        worker.MyMetal = i % 2 == 0 ? machine->steelRod1 : machine->steelRod2;
        worker.SpawnMetal = parts.piece;
        worker.MaterialZone = parts.pieces;
        worker.LocationData = parts.grid;
        worker.MaterialSpawnPosition = i % 2 == 0 ? machine->spawnPos1 : machine->spawnPos2;
        worker.CutParticle = sparks[i % 2];
    });
}

void Vat(const MachineParts& parts, MachineType type) {
    const Ref<PaintMachine> machine = AssembleMachine<PaintMachine>(parts, type);
    KeepLanesInPlace(parts, *machine, {});
    machine->spawnPos1 = machine->spawnPos2 = parts.Lane(0);
    Crew<PaintWorker>(parts, machine, [&](PaintWorker& worker, int) { worker.MaterialZone = parts.pieces; });
}

void Assemble(MachineType type) {
    const MachineParts parts(engine::Templates::Load(Machines::PathOf(type)), Pieces::Of(type));
    const Vector3 press{0, 0, 0.7f}, planer{0.6f, 0, 0.7f};
    switch (Machines::DriveOf(type)) {
        case Drive::Saw: return Cutters<WoodMachine, WoodWorker>(parts, type, {}, "Saw", {0, 0.1f, 0});
        case Drive::Planer:
            return Cutters<FurnitureMachine, FurnitureWorker>(parts, type, planer, "Drum", {0, -0.2f, 0});
        case Drive::Press: return Presses<BrickMachine, BrickWorker>(parts, type, press, false);
        case Drive::BlockPress: return Presses<BlockMachine, BlockWorker>(parts, type, press, false);
        case Drive::Stamp: return Presses<GlassMachine, GlassWorker>(parts, type, {}, true);
        case Drive::Mill: return Mill(parts, type);
        case Drive::Vat: return Vat(parts, type);
    }
}

/// The modular machine runs the base's steps: typed by its pad, it makes that type's piece on a timer and, for the
/// types that take input, eats the pieces the player drops in its container.
void AssembleModular() {
    const MachineParts parts(engine::Templates::Load(Machines::kModularPath), Pieces::Kind::Wood);
    const Ref<Machine> machine = AssembleMachine<Machine>(parts, MachineType::Wood);
    const Ref<Object> housing = parts.body->ChildAt(0);
    const Ref<MachineColor> color = housing->Add<MachineColor>();
    for (int kind = 0; kind < Pieces::kKinds; ++kind)
        color->machineColor.push_back(Pieces::ColorOf(Pieces::Kind{kind}));

    const Ref<Object> signs = parts.group->ChildAt(Machines::kInputSigns);
    const Ref<MachineResourceCounter> counter = signs->Add<MachineResourceCounter>();
    counter->text = signs->ChildAt(0)->Get<TextMesh>();
    counter->machineInventory = parts.group->ChildAt(Machines::kInputContainer);
    // The machine tints the brick sign through a graphic, which draws nothing outside a canvas.
    for (const Ref<Object>& sign : signs->ChildAt(2)->Children()) sign->Add<Image>();
    Crew<GlassWorker>(parts, machine, [&](GlassWorker& worker, int) {
        worker.MaterialZone = parts.pieces;
        worker.LocationData = parts.grid;
    });
}

}  // namespace

void MachineAssembly::AssembleTemplates() {
    for (const MachineType type : kMembers<MachineType>) Assemble(type);
    AssembleModular();
}

std::vector<Ref<Object>> MachineAssembly::Templates() {
    std::vector<Ref<Object>> machines;
    machines.reserve(kMembers<MachineType>.size());
    for (const MachineType type : kMembers<MachineType>)
        machines.push_back(engine::Templates::Load(Machines::PathOf(type)));
    return machines;
}

Ref<Object> MachineAssembly::Modular() { return engine::Templates::Load(Machines::kModularPath); }

}  // namespace content
