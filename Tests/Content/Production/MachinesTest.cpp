/*
 * Checks machines by running them: a test copies a template or lets a pad's slot spawn the
 * machine, steps the host until the work is done, and reads the outcome from the object tree.
 * Parts are mostly reached by the child indices that Machines declares, so these tests also pin
 * down the order of a machine's children. The production and A/B records are inputs, written
 * before the machines that use them are placed. The pad badge test stands apart, as it places no
 * machine and only switches a pad's price type.
 */
#include "Content/Production/Machines.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "../Town/TownLayout.h"
#include "Content/Production/MachineAssembly.h"
#include "Content/Production/Pieces.h"
#include "Content/Scenes/PlotAssembly.h"
#include "Content/Templates.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextMesh.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineManager.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::Machines;
using content::Pieces;

/// The templates with their scripts, and what placed machines look up: the A/B record and the level spawner's
/// machine manager.
class MachinesTest : public EngineTest {
protected:
    // Registration comes before assembly, and the A/B record and machine manager are in place
    // before a test body runs, because placed machines look them up.
    MachinesTest() {
        content::RegisterTemplates();
        content::MachineAssembly::AssembleTemplates();
        ab = NewObject("AB")->Add<ABTestManager>();
        ABTestManager::Instance = ab;
        A::LS()->machineManager = NewObject("Pads")->Add<MachineManager>();
    }
    // The instance is static, so it is cleared here to keep the next test from seeing this one's
    // record.
    ~MachinesTest() override { ABTestManager::Instance = nullptr; }

    // The container of the pieces that a machine has made, not of those it takes in.
    static Ref<Object> Made(Ref<Object> machine) {
        return machine->ChildAt(Machines::kGroup)->ChildAt(Machines::kPieces);
    }

    /// The local rotations of everything under `root`, depth first.
    static std::vector<Quaternion> Turns(Ref<Object> root) {
        // The root's own rotation comes first, then each child's whole subtree in child order. Two
        // lists from the same tree therefore compare element by element, and an object added or
        // removed under the root makes them differ as well.
        std::vector<Quaternion> turns{root->LocalRotation()};
        for (const Ref<Object>& child : root->Children())
            for (const Quaternion& turn : Turns(child)) turns.push_back(turn);
        return turns;
    }

    // True for an empty container too, so a caller has to check the number of pieces first. A
    // piece without a BrickMovement counts as not parked.
    static bool AllParked(Ref<Object> made) {
        for (const Ref<Object>& piece : made->Children())
            if (!piece->Get<BrickMovement>() || !piece->Get<BrickMovement>()->isInZone) return false;
        return true;
    }

    Ref<ABTestManager> ab;
};

// All machines run side by side in one scene. They are checked at rest, then after a moment of
// work, and finally once every one has filled up to its capacity.
TEST_F(MachinesTest, EveryMachineFillsItsCellsWithItsOwnPiecesUpToItsCapacityAndSaysItIsFull) {
    constexpr int kCapacity = 6;
    const std::vector<Ref<Object>> templates = content::MachineAssembly::Templates();
    std::vector<Ref<Object>> placed;
    for (const MachineType type : kMembers<MachineType>) {
        // Templates are indexed by the value of the enum, so their order has to follow
        // MachineType.
        const Ref<Object> pf = templates.at(static_cast<std::size_t>(type));
        // A pad takes the first template whose name holds the type's name.
        for (const Ref<Object>& other : templates) {
            if (other->name.find(NameOf(type)) == std::string::npos) continue;
            EXPECT_EQ(other, pf) << NameOf(type);
            break;
        }
        A::SDM()->GetMachineData(type)->capacity = kCapacity;
        A::SDM()->GetMachineData(type)->workers = 2;
        // The number already placed is this machine's index, which sets the machines 14 apart
        // along x: the third stands at x = 28.
        const Ref<Object> machine = Copy(pf, {14.0f * static_cast<float>(placed.size()), 0, 0}, {});
        // Standing on the ground: nothing below it, nothing floating.
        const Bounds bounds = Measure(machine).bounds;
        // The lowest point may dip 0.0001 below the ground for rounding, and hover at most 0.02
        // above it.
        EXPECT_GE(bounds.min.y, -1e-4f) << NameOf(type);
        EXPECT_LE(bounds.min.y, 0.02f) << NameOf(type);
        // The crew has four worker objects even though the record asks for two; which of them show
        // is checked at the end.
        EXPECT_EQ(machine->ChildAt(Machines::kCrew)->ChildCount(), 4) << NameOf(type);
        placed.push_back(machine);
    }
    std::vector<std::vector<Quaternion>> before;
    before.reserve(placed.size());
    // Taken before the first step, so that the poses compared below are the ones from before any
    // work.
    for (const Ref<Object>& machine : placed)
        before.push_back(Turns(machine->ChildAt(Machines::kGroup)->ChildAt(Machines::kBody)));
    host.StepSeconds(0.1f);
    for (const MachineType type : kMembers<MachineType>) {
        const auto i = static_cast<std::size_t>(type);
        EXPECT_NE(Turns(placed[i]->ChildAt(Machines::kGroup)->ChildAt(Machines::kBody)), before[i])
            << NameOf(type) << "'s body turns something as it works";
    }

    // The count is tested before AllParked, which is true of an empty container. A timeout ends
    // the test here, since the checks below read the cells of parked pieces.
    ASSERT_TRUE(host.StepUntil(
        [&] {
            for (const Ref<Object>& machine : placed)
                if (Made(machine)->ChildCount() < kCapacity || !AllParked(Made(machine))) return false;
            return true;
        },
        2400));
    // Once full, each machine gets three more seconds in which it could overrun; only then does
    // the exact count below show that it stops at its capacity.
    host.StepSeconds(3);
    for (const MachineType type : kMembers<MachineType>) {
        const Ref<Object> machine = placed.at(static_cast<std::size_t>(type));
        const Ref<Object> made = Made(machine);
        EXPECT_EQ(made->ChildCount(), kCapacity) << NameOf(type) << " makes no more than its capacity";
        // Each piece lies in a cell of its own, none sunk in the plate under them.
        const Ref<Object> grid = machine->ChildAt(Machines::kGroup)->ChildAt(Machines::kOutputGrid);
        // insert reports false for a cell that is already in the set, so two pieces claiming one
        // cell fail the test.
        std::set<int> cells;
        for (const Ref<Object>& piece : made->Children()) {
            EXPECT_EQ(piece->tag, Pieces::TagOf(Pieces::Of(type))) << NameOf(type);
            const int cell = piece->Get<BrickMovement>()->mypos;
            // mypos is an index among the grid's children; the name shows that it points at a cell
            // and not at some other child.
            EXPECT_EQ(grid->ChildAt(cell)->name, "Cell") << NameOf(type) << " " << cell;
            EXPECT_LT(Distance(piece->Position(), grid->ChildAt(cell)->Position()), 1e-3f) << NameOf(type);
            EXPECT_TRUE(cells.insert(cell).second) << NameOf(type) << " " << cell;
        }
        EXPECT_TRUE(machine->ChildAt(Machines::kGroup)->ChildAt(Machines::kFullSign)->IsActiveSelf()) << NameOf(type);
        // The workers are shown as the record says, at full size.
        const Ref<Object> crew = machine->ChildAt(Machines::kCrew);
        // Children count from 0, so with two workers child 1 is the last one shown and child 2 the
        // first one hidden.
        EXPECT_TRUE(crew->ChildAt(1)->IsActiveSelf() && !crew->ChildAt(2)->IsActiveSelf()) << NameOf(type);
        EXPECT_NEAR(crew->LocalScale().x, 1, 1e-4f) << NameOf(type);
    }
}

// Runs in two stages: first without any input, to see which machines wait, then with three pieces
// of input for each of those that do.
TEST_F(MachinesTest, EveryModularMachineMakesItsOwnTypesPieceAndEatsTheInputItTakes) {
    // Written before the first slot spawns its machine.
    ab->NewContent2 = 999;
    const Ref<Object> pads = NewObject("Pads");
    std::vector<Ref<Object>> placed;
    for (const MachineType type : kMembers<MachineType>) {
        const Ref<Object> pad = pads->AddChild("Pad", {14.0f * static_cast<float>(placed.size()), 0, 0});
        const Ref<MachineSlot> slot = pad->Add<MachineSlot>();
        slot->machines = content::MachineAssembly::Templates();
        slot->ModularMachine = content::MachineAssembly::Modular();
        slot->InsMachineType = type;
        slot->SpawnMachine(false);
        // The newest machine is the last in the spawner's list, so it has to be picked up before
        // the next slot spawns.
        placed.push_back(A::LS()->Machines.back());
    }
    host.StepSeconds(3);

    // Null stands for a type that works without input; the loop below skips feeding those.
    const auto takes = [](MachineType type) -> const char* {
        if (type == MachineType::Furniture) return "Wood";
        if (type == MachineType::Block || type == MachineType::Stone) return "Brick";
        return nullptr;
    };
    for (const MachineType type : kMembers<MachineType>) {
        const Ref<Object> machine = placed.at(static_cast<std::size_t>(type));
        // Carriers find a material's zone by the name of its machine; the zone names the type too.
        EXPECT_NE(machine->name.find(NameOf(type)), std::string::npos);
        EXPECT_EQ(Child(machine->ChildAt(Machines::kOutputZone), 0, 1)->Get<TextMesh>()->text, NameOf(type));
        const char* input = takes(type);
        // One comparison checks both directions: a type with an input must have made nothing after
        // three seconds, and a type without one must have made something.
        EXPECT_EQ(Made(machine)->ChildCount() == 0, input != nullptr) << NameOf(type) << " waits only for its input";
        if (!input) continue;
        const Ref<Object> container = machine->ChildAt(Machines::kGroup)->ChildAt(Machines::kInputContainer);
        for (int i = 0; i < 3; ++i) Copy(Templates::Load(std::string("Piece/") + input), container);
    }
    // The fed machines had made nothing before, so three pieces made and an empty container mean
    // that all the input was eaten and gave at least one piece for each one taken.
    ASSERT_TRUE(host.StepUntil(
        [&] {
            for (const Ref<Object>& machine : placed) {
                const Ref<Object> container = machine->ChildAt(Machines::kGroup)->ChildAt(Machines::kInputContainer);
                if (Made(machine)->ChildCount() < 3 || container->ChildCount() > 0) return false;
            }
            return true;
        },
        1200));
    for (const MachineType type : kMembers<MachineType>) {
        for (const Ref<Object>& piece : Made(placed.at(static_cast<std::size_t>(type)))->Children())
            EXPECT_EQ(piece->tag, Pieces::TagOf(Pieces::Of(type))) << NameOf(type);
    }
}

// Runs once unturned and once turned by half a circle, with the same limits both times.
TEST_F(MachinesTest, AMachineOnATurnedPadKeepsItsZoneCrewAndFloorBesideItsParts) {
    for (const float turn : {0.0f, 180.0f}) {
        const Ref<MachineSlot> slot = NewObject("Pad")->Add<MachineSlot>();
        // Away from the origin, so that a part placed without regard to the pad's position would
        // end up apart from the rest. Turned by 180 degrees about the origin, for instance, this
        // point would go to {-6, 0, -2}.
        slot->Owner()->SetPosition({6, 0, 2});
        slot->machines = content::MachineAssembly::Templates();
        slot->InsMachineType = MachineType::Brick;
        slot->rotation = {0, turn, 0};
        slot->SpawnMachine(false);
        const Ref<Object> machine = A::LS()->Machines.back();
        const Ref<Object> group = machine->ChildAt(Machines::kGroup);
        const Vector3 grid = group->ChildAt(Machines::kOutputGrid)->Position();
        const Vector3 zone = machine->ChildAt(Machines::kOutputZone)->Position();
        // Both points are flattened to y = 0, so only the distance over the ground counts, not the
        // height of the grid.
        EXPECT_LT(Distance(Vector3{grid.x, 0, grid.z}, Vector3{zone.x, 0, zone.z}), 0.6f) << turn;
        // The crew stands at the presses, on the side of the belt's head.
        const Vector3 press = group->ChildAt(Machines::kBody)->FindChild(Machines::kMovingPart1)->Position();
        // Only x is compared. The press is read anew after each turn, so the limit of 1 holds for
        // either direction.
        for (const Ref<Object>& worker : machine->ChildAt(Machines::kCrew)->Children())
            EXPECT_LT(std::abs(worker->Position().x - press.x), 1.0f) << turn;
    }
}

TEST_F(MachinesTest, APadsBadgeShowsTheMaterialItIsPaidWith) {
    const Ref<Object> pads = NewObject("Pads");
    content::PlotAssembly::MachinePads(pads);
    // One pad serves for every type in turn, so each SetPriceType also has to hide the icon that
    // the type before it left showing.
    const Ref<MachineSlot> slot = pads->ChildAt(1)->Get<MachineSlot>();
    for (const MachineType type : kMembers<MachineType>) {
        slot->SetPriceType(type);
        // Counting all the icons catches a leftover one, which checking the wanted icon alone
        // would miss.
        int shown = 0;
        for (const Ref<Object>& icon : slot->icons) shown += icon->IsActiveSelf() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        // Icons are indexed by the enum's value, and the name confirms that the right one sits at
        // that index.
        EXPECT_EQ(slot->icons.at(static_cast<std::size_t>(type))->name, std::string(NameOf(type)) + "Icon");
        EXPECT_TRUE(slot->icons.at(static_cast<std::size_t>(type))->IsActiveSelf());
    }
}

}  // namespace
}  // namespace tests
