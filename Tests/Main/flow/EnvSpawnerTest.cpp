/*
 * Checks how the surroundings are laid out, extended and moved from plot to plot, on a plot of
 * three one-house levels. The tests drive the spawner through PrepareNextLevel, a host step and
 * CrtEnv, then read child counts and positions from the scene.
 */
#include "Main/game/EnvSpawner.h"

#include "FlowTest.h"

namespace tests {
namespace {

class EnvSpawnerTest : public FlowTest {
protected:
    EnvSpawnerTest() { BuildPlot(Levels({{HouseType::Wood}, {HouseType::Wood}, {HouseType::Wood}})); }

    static int Segments(Ref<engine::Object> road) { return Child(road, 1)->ChildCount(); }
};

TEST_F(EnvSpawnerTest, TheEnvironmentFitsTheMachineRows) {
    struct Case {
        int machines;
        bool isGrid;
        int fences;
        int roadSegments;
        float sellZ;
    };
    // Rows are half the machines, rounded up; the grid adds a fence, a road segment and the 6-unit shift.
    const Case cases[] = {
        {0, false, 5, 4, 4},   {0, true, 6, 5, -2},       {3, true, 8, 7, -15},
        {8, true, 11, 9, -28}, {10, true, 6, 10, -34.5f},
    };
    for (const Case& c : cases) {
        es->extendedForGrid = false;
        es->PrepareNextLevel();
        host.Step();
        es->CrtEnv(c.machines, false, c.isGrid);
        EXPECT_EQ(es->leftFenceTf->ChildCount(), c.fences) << c.machines;
        EXPECT_EQ(es->rightFenceTf->ChildCount(), c.fences) << c.machines;
        // Four segments, one per row and one for the grid: 10 machines give 4 + 5 + 1 = 10, and
        // the turn is the eleventh child, at index 10.
        EXPECT_EQ(Segments(es->rightRoadTf), c.roadSegments + 1) << "and the turn";
        // From z 4 the sell point goes back 6.5 per row and 6 for the grid: 3 machines make 2
        // rows, so 4 - 13 - 6 = -15.
        EXPECT_FLOAT_EQ(ls->Sell->Position().z, c.sellZ) << c.machines;
        EXPECT_FLOAT_EQ(ls->Shop->Position().z, c.sellZ - 8);
        const Ref<engine::Object> turn = Child(es->rightRoadTf, 1, c.roadSegments);
        EXPECT_FLOAT_EQ(turn->LocalPosition().z, -6.0f * c.roadSegments);
    }
}

TEST_F(EnvSpawnerTest, ExtendingAndRevertingLeavesEveryMachineOnItsPad) {
    const Ref<engine::Object> carried = ls->MachineParent->AddChild("Machine on a pad", {2, 0, 3});
    const Ref<engine::Object> loose = engine::NewObject("Machine");
    loose->SetPosition({-2, 0, 3});
    ls->Machines = {carried, loose};

    es->ExtendEnv();
    // The repeat must change nothing: one shift takes z 3 to -7, a second would give -17.
    es->ExtendEnv();
    EXPECT_FLOAT_EQ(carried->Position().z, -7) << "moved once, with its parent";
    EXPECT_FLOAT_EQ(loose->Position().z, -7);
    EXPECT_FLOAT_EQ(ls->Sell->Position().z, -10);

    es->CrtEnv(4, true, true);
    EXPECT_FALSE(es->hasExtendedAfterFirstRow);
    // Back, then shifted once for the grid, as the pads are.
    EXPECT_FLOAT_EQ(ls->MachineParent->Position().z, 0);
    EXPECT_FLOAT_EQ(ls->machineManager->Owner()->Position().z, -6);
    // The parent is back at 0, so the grid's 6 units sit on the machine itself: -7 + 10 - 6 = -3.
    EXPECT_FLOAT_EQ(carried->Position().z, 3 - 6);
    EXPECT_FLOAT_EQ(loose->Position().z, 3 - 6);
}

TEST_F(EnvSpawnerTest, TheBackdropStaysAroundThePlotAfterManyPlots) {
    es->CrtEnv(4, false, true);
    ASSERT_EQ(es->bgBuildings.size(), 20u);
    // Measured from the ground, so only drift against the plot shows.
    const auto rowStart = [&] { return es->bgBuildings.front()->Position().x - ground->Position().x; };
    const float start = rowStart();
    for (int plot = 0; plot < 12; ++plot) {
        es->PrepareNextLevel();
        ground->SetPosition(ground->Position() + engine::Vector3{ls->nextLevelDeltaX, 0, 0});
        host.Step();
        es->CrtEnv(4, true, true);
        // The row may be off by part of a spacing, but by no more than half of one.
        EXPECT_NEAR(rowStart(), start, EnvSpawner::kBuildingSpacing / 2) << plot;
        EXPECT_FLOAT_EQ(es->bgGroundTf->Position().x, ground->Position().x);
        EXPECT_FLOAT_EQ(es->movableParentTf->Position().x, ground->Position().x);
    }
    EXPECT_EQ(es->bgBuildings.size(), 20u);
    // Laying it again on every plot would leave 13 times 7, or 91 segments.
    EXPECT_EQ(Segments(es->leftRoadTf), 7) << "the left road is laid once";
}

}  // namespace
}  // namespace tests
