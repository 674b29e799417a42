/*
 * Checks the machines' capacity, upgrades, worker lanes and production through rigs from
 * ProductionTest. A rig is built inactive: the test first fills the saved record and the machine's
 * fields, then activates the root, and the machine reads them as it wakes. The record is shared by
 * all machines of a type, while Capacity and MachineLevel are the machine's own copies, so several
 * tests check both. Production is driven by stepping the host a counted number of frames at 60 a
 * second.
 */
#include "Main/production/Machine.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"

#include "Main/game/Player.h"
#include "Main/production/BrickMachine.h"
#include "Main/production/PaintMachine.h"
#include "Main/production/WoodMachine.h"
#include "Main/screens/MachineUpgradeUI.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "ProductionTest.h"

namespace tests {
namespace {

using namespace engine;

/// Opens the lane split to the test.
class LaneMachine : public Machine {
public:
    using Machine::CountWorkerForPart;
};

class MachineTest : public ProductionTest {
protected:
    // The 1000 coins are the balance against which the charges are measured.
    MachineTest() {
        AddPlayer();
        Set(Data::Coin, 1000);
    }
};

// The record says 20 and the machine allows 15. Waking lowers the record to 15 and stores it, but
// the machine's own Capacity stays 20, so the two differ until the machine wakes again.
TEST_F(MachineTest, ASavedCapacityAboveTheMaximumIsLoweredAndSavedWhileTheMachineKeepsItsCopy) {
    RecordOf(MachineType::Brick).capacity = 20;
    auto rig = BuildMachine<WoodMachine>(MachineType::Brick, 15);
    rig.root->SetActive(true);
    EXPECT_EQ(RecordOf(MachineType::Brick).capacity, 15);
    EXPECT_NE(Str(Data::MachineDatas).find(R"("brick","workers":1,"capacity":15)"), std::string::npos);
    EXPECT_EQ(rig.machine->Capacity, 20);

    rig.machine->UpgradeCap();
    EXPECT_EQ(rig.machine->Capacity, 20) << "at its maximum";
    EXPECT_EQ(I(Data::Coin), 1000);
}

// The default record holds 5 pieces and the machine's maximum is 7. Five pieces fill it normally;
// a boost makes room for two more, and the seventh fills it again.
TEST_F(MachineTest, TheRoomLeftFollowsTheRecordAndDuringABoostTheMaximum) {
    auto rig = BuildMachine<WoodMachine>(MachineType::Wood, 7);
    rig.root->SetActive(true);
    for (int i = 0; i < 5; ++i) rig.container->AddChild("Piece");
    EXPECT_FALSE(rig.machine->HasCapacity());
    manager->isBoosted = true;
    EXPECT_TRUE(rig.machine->HasCapacity());
    rig.container->AddChild("Piece");
    rig.container->AddChild("Piece");
    EXPECT_FALSE(rig.machine->HasCapacity());
}

TEST_F(MachineTest, UpgradesChargeTheirPriceAndStopAtTheirLimits) {
    auto rig = BuildMachine<WoodMachine>(MachineType::Wood, 12);
    RecordOf(MachineType::Wood).capacity = 10;
    rig.root->SetActive(true);
    host.Step();
    rig.machine->UpgradeCap();
    // An upgrade adds 5. It is allowed because 10 is below the maximum of 12, and the result of 15
    // is not cut back.
    EXPECT_EQ(rig.machine->Capacity, 15) << "a step may pass the maximum";
    EXPECT_EQ(RecordOf(MachineType::Wood).capacity, 15);
    EXPECT_EQ(I(Data::Coin), 1000 - MachineUpgradeUI::kCapacityPrice);

    Set(Data::Coin, 10000);
    int spent = 0;
    // Going up from level n costs 50 x n, so the five upgrades cost 750 together. The sixth call
    // finds the machine at level 6 and takes no coins.
    for (int level = 1; level <= 6; ++level) {
        const int before = I(Data::Coin);
        rig.machine->UpgradeMachine();
        spent += before - I(Data::Coin);
    }
    EXPECT_EQ(spent, 50 + 100 + 150 + 200 + 250) << "level 6 buys nothing";
    EXPECT_EQ(rig.machine->MachineLevel, 6);
    EXPECT_EQ(RecordOf(MachineType::Wood).workers, 6);
    // The body has one child per level, counted from 0, so level 6 shows child 5 and hides child
    // 4.
    EXPECT_TRUE(Child(rig.group, 1, 5)->IsActiveSelf());
    EXPECT_FALSE(Child(rig.group, 1, 4)->IsActiveSelf());
}

TEST_F(MachineTest, WorkersAreSplitOverTheTwoLanes) {
    auto rig = BuildMachine<LaneMachine>(MachineType::Glass);
    // Each row is the saved workers, then lane 1 and lane 2. Up to 4 workers are shared with the
    // odd one in lane 1; with 5 or 6, lane 1 has two and lane 2 none.
    const int lanes[][3] = {{1, 1, 0}, {2, 1, 1}, {3, 2, 1}, {4, 2, 2}, {5, 2, 0}, {6, 2, 0}};
    for (const auto& [saved, lane1, lane2] : lanes) {
        RecordOf(MachineType::Glass).workers = saved;
        EXPECT_EQ(rig.machine->CountWorkerForPart(1), lane1) << saved;
        EXPECT_EQ(rig.machine->CountWorkerForPart(2), lane2) << saved;
        EXPECT_EQ(rig.machine->CountWorkerForPart(3), 0);
    }
}

// Three workers could make three pieces, but only two bricks lie in the input, so the output stops
// at two.
TEST_F(MachineTest, AModularResourceMachineMakesOnePiecePerInputPiece) {
    ab->NewContent2 = 999;
    RecordOf(MachineType::Block).workers = 3;
    RecordOf(MachineType::Block).capacity = 20;
    A::LS()->brickMaterial = std::make_shared<Material>();
    auto rig = BuildMachine<Machine>(MachineType::Block);
    rig.input->AddChild("Brick");
    rig.input->AddChild("Brick");
    rig.root->SetActive(true);
    host.StepSeconds(3);
    EXPECT_TRUE(rig.machine->isResourceMachine);
    EXPECT_EQ(rig.machine->MachineLevel, 3);
    EXPECT_EQ(rig.machine->dir, 1) << "left of its output grid";
    EXPECT_EQ(rig.input->ChildCount(), 0);
    EXPECT_EQ(rig.container->ChildCount(), 2) << "the third lane found no input";
    // Two more seconds show that the machine stays idle on an empty input instead of repeating its
    // last piece.
    host.StepSeconds(2);
    EXPECT_EQ(rig.container->ChildCount(), 2);
}

TEST_F(MachineTest, OutsideTheModularLayoutTheBaseMakesNothingAndRescalesOnce) {
    auto rig = BuildMachine<WoodMachine>(MachineType::Wood);
    rig.root->SetActive(true);
    host.StepSeconds(2);
    EXPECT_EQ(rig.container->ChildCount(), 0);
    // The second activation is the point of this test: rescaling again would give 0.8 x 0.8 =
    // 0.64.
    rig.root->SetActive(false);
    rig.root->SetActive(true);
    EXPECT_EQ(Child(rig.group, 1)->name, "BodyRESCALED");
    EXPECT_THAT(Child(rig.group, 1)->LocalScale(), Near(Vector3{0.8f, 0.8f, 0.8f}));
}

// The record allows 2 pieces and the machine 3; the boost makes 3 the limit that stops it.
TEST_F(MachineTest, ABrickMachineStrokesFasterWithWorkersAndBoostAndStopsWhenFull) {
    RecordOf(MachineType::Brick).workers = 4;
    RecordOf(MachineType::Brick).capacity = 2;
    manager->isBoosted = true;
    auto rig = BuildMachine<BrickMachine>(MachineType::Brick, 3);
    rig.root->SetActive(true);
    host.Step();
    // The start is taken after one frame, so exactly six moving frames are measured: 2.8 units a
    // second for 0.1 s is 0.28.
    const Vector3 start = rig.machine->movingPart1->Position();
    host.Step(6);
    EXPECT_NEAR(Distance(rig.machine->movingPart1->Position(), start), 2.8f * 6 / 60, 1e-3f);

    ASSERT_TRUE(host.StepUntil([&] { return rig.container->ChildCount() >= 3; }, 120));
    EXPECT_FALSE(rig.grid->isMax);
    // The full flag follows the third piece by one frame, and only then does the press freeze.
    host.Step();
    EXPECT_TRUE(rig.grid->isMax);
    const Vector3 frozen = rig.machine->movingPart1->LocalPosition();
    host.Step(10);
    EXPECT_THAT(rig.machine->movingPart1->LocalPosition(), Near(frozen));
}

// Two workers put one in each lane, yet there is a single wood piece. Once it is used, isMax is
// set although the output holds 1 of 20: here the flag also means that there is nothing to work
// on.
TEST_F(MachineTest, TheLastInputPieceStopsBothLanesUntilMoreArrive) {
    ab->NewContent2 = 888;
    RecordOf(MachineType::Brick).workers = 2;
    RecordOf(MachineType::Brick).capacity = 20;
    auto rig = BuildMachine<BrickMachine>(MachineType::Brick);
    const Ref<engine::Object> area = rig.group->AddChild("Input area");
    const Ref<engine::Object> container = area->AddChild("Container");
    // Keeps Drop at child index 2 and the container at index 0.
    area->AddChild("Unused");
    area->AddChild("Drop");
    container->AddChild("Wood");
    rig.machine->Inventory = container;
    rig.machine->isRequireResource = true;
    rig.root->SetActive(true);
    ASSERT_TRUE(host.StepUntil([&] { return rig.container->ChildCount() == 1; }, 120));
    EXPECT_EQ(container->ChildCount(), 0);
    host.Step();
    EXPECT_TRUE(rig.grid->isMax);
    const Vector3 lane2 = rig.machine->movingPart2->LocalPosition();
    host.Step(60);
    EXPECT_EQ(rig.container->ChildCount(), 1);
    EXPECT_THAT(rig.machine->movingPart2->LocalPosition(), Near(lane2));
}

TEST_F(MachineTest, APaintMachineMakesAPieceOnceItsIntervalIsPassed) {
    // Saved workers, and the interval in frames.
    const std::pair<int, int> intervals[] = {{3, 30}, {1, 60}, {5, 60}, {4, 15}, {2, 45}};
    // More workers do not simply mean a shorter interval: 5 workers wait 60 frames, just as 1
    // does. The first check is one frame before the interval ends and the second two frames after
    // it. Even the shortest interval of 15 cannot yield a second piece by then.
    for (const auto& [workers, frames] : intervals) {
        RecordOf(MachineType::Paint).workers = workers;
        RecordOf(MachineType::Paint).capacity = 50;
        auto rig = BuildMachine<PaintMachine>(MachineType::Paint);
        rig.machine->Owner()->ChildAt(0)->Add<MeshRenderer>();
        rig.root->SetActive(true);
        host.Step(frames - 1);
        EXPECT_EQ(rig.container->ChildCount(), 0) << workers;
        host.Step(3);
        EXPECT_EQ(rig.container->ChildCount(), 1) << workers;
        Destroy(rig.root);
    }
}

}  // namespace
}  // namespace tests
