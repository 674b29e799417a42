/*
 * Checks how a road is laid on a grid of integer cells from a list of exits. Two successive cells
 * give the heading, and an exit is taken relative to it, so a cell's exit decides where the next
 * cell goes. The tests cover laying from the origin, appending to two given cells, testing planned
 * cells against an existing road, and random roads made with a straight start and end.
 */
#include "Other/Tools/RoadGenerator.h"

#include <set>
#include <tuple>

#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using enum RoadDir;

std::vector<Vector3Int> Positions(const std::vector<RoadData>& road) {
    std::vector<Vector3Int> positions;
    positions.reserve(road.size());
    for (const RoadData& cell : road) positions.push_back(cell.pos);
    return positions;
}

TEST(RoadGeneratorTest, LaysCellsByTheirExitsTurnedToTheHeading) {
    struct Case {
        std::vector<RoadDir> dirs;
        std::vector<Vector3Int> positions;
    };
    // In the second case the third cell, (0, 0, 2), leaves by L, so the fourth is (-1, 0, 2) with
    // the heading now along -x. In the last case FD lowers y to -1 and RU raises it back to 0
    // while turning to +x. The final exit of a list places no further cell.
    const Case cases[] = {
        {{FU}, {{0, 0, 0}}},
        {{F, F, L, F}, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {-1, 0, 2}}},
        {{F, F, L, F, F}, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {-1, 0, 2}, {-2, 0, 2}}},
        {{F, F, L, FU, F}, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {-1, 0, 2}, {-2, 1, 2}}},
        {{R, R, R, R}, {{0, 0, 0}, {1, 0, 0}, {1, 0, -1}, {0, 0, -1}}},
        {{FD, RU, F}, {{0, 0, 0}, {0, -1, 1}, {1, 0, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<RoadData> road = RoadDirs2Datas(c.dirs);
        EXPECT_EQ(Positions(road), c.positions);
        for (std::size_t i = 0; i < road.size(); ++i) EXPECT_EQ(road[i].dir, c.dirs[i]);
    }
    const std::vector<RoadData> turned = RoadDirs2Datas({F, F, L, F});
    EXPECT_THAT(turned[0].rot * kForward, Near(Vector3{0, 0, 1}));
    // The rotation turns forward to the heading with which the cell is entered, so the cell after
    // the left turn points along -x.
    EXPECT_THAT(turned[3].rot * kForward, Near(Vector3{-1, 0, 0}));
}

TEST(RoadGeneratorTest, AppendsFromTwoGivenCellsAndReportsTheLast) {
    std::vector<RoadData> road;
    // These starting values differ from what the first call could compute, so they show that an
    // empty list leaves the outputs alone.
    RoadDir dir = RD;
    Vector3Int previous{9, 9, 9}, current{9, 9, 9};
    RoadAddDatas(F, {0, 0, 0}, {1, 0, 0}, {}, road, dir, previous, current);
    EXPECT_TRUE(road.empty());
    EXPECT_EQ(dir, RD);
    EXPECT_EQ(current, (Vector3Int{9, 9, 9}));

    // The heading is +x, so exit L leads to (1, 0, 1), and F then goes on along +z to (1, 0, 2).
    // The last exit, R, is handed back for the next call to continue from.
    RoadAddDatas(L, {0, 0, 0}, {1, 0, 0}, {F, R}, road, dir, previous, current);
    EXPECT_EQ(Positions(road), (std::vector<Vector3Int>{{1, 0, 1}, {1, 0, 2}}));
    EXPECT_EQ(dir, R);
    EXPECT_EQ(previous, (Vector3Int{1, 0, 1}));
    EXPECT_EQ(current, (Vector3Int{1, 0, 2}));
}

TEST(RoadGeneratorTest, KeepsPlannedCellsOffTheRoadAndClearOfItsSlopes) {
    // The road runs along +z, so from (0, 0, -1) to the origin the first planned cell is at (0, 0, 1).
    struct Case {
        Vector3Int cell;
        RoadDir cellExit;
        RoadDir planned;
        bool overlaps;
    };
    // The cases fit one rule: a sloped cell takes up its own level and the one it leads to, and a
    // flat cell just its own. Planned FU at level 0 covers 0 and 1, so a cell at level 2 with exit
    // FD, covering 2 and 1, collides, while a flat one at level 2 does not. The last case is in
    // another column and so stays clear.
    const Case cases[] = {
        {{0, 0, 1}, F, F, true},   {{0, 1, 1}, FD, F, true},   {{0, 1, 1}, F, F, false},   {{0, -1, 1}, FU, F, true},
        {{0, -1, 1}, F, F, false}, {{0, 1, 1}, F, FU, true},   {{0, 2, 1}, FD, FU, true},  {{0, 2, 1}, F, FU, false},
        {{0, -1, 1}, F, FD, true}, {{0, -2, 1}, LU, FD, true}, {{0, -2, 1}, L, FD, false}, {{1, 1, 1}, FD, F, false},
    };
    for (const Case& c : cases) {
        const std::vector<RoadData> road = {RoadData(c.cellExit, c.cell, {})};
        EXPECT_EQ(RoadIsOverlap(F, {0, 0, -1}, {0, 0, 0}, {c.planned, F, F}, road), c.overlaps)
            << c.cell.x << ' ' << c.cell.y << ' ' << c.cell.z << " exit " << static_cast<int>(c.cellExit) << " planned "
            << static_cast<int>(c.planned);
    }
    // The later planned cells count too: after a right turn, the third lies at (1, 0, 2).
    EXPECT_TRUE(RoadIsOverlap(F, {0, 0, -1}, {0, 0, 0}, {L, R, F}, {RoadData(F, {-1, 0, 2}, {})}));
}

class RandomRoadTest : public EngineTest {};

TEST_F(RandomRoadTest, RunsStraightThenWandersWithoutMeetingItself) {
    // The roads are random, so several are made and checked for rules that must hold in each, not
    // for fixed positions.
    for (int run = 0; run < 5; ++run) {
        const std::vector<RoadData> road = RoadCreateDatas(40, 2, 2);
        ASSERT_EQ(road.size(), 40u);
        EXPECT_EQ(road[0].pos, (Vector3Int{0, 0, 0}));
        EXPECT_EQ(road[1].pos, (Vector3Int{0, 0, 1}));
        EXPECT_EQ(road[2].pos, (Vector3Int{0, 0, 2}));
        EXPECT_EQ(road[2].dir, F) << "the middle's first cell leaves forward";
        EXPECT_EQ(road[39].dir, F);
        std::set<std::tuple<int, int, int>> cells;
        for (std::size_t i = 0; i < road.size(); ++i) {
            cells.emplace(road[i].pos.x, road[i].pos.y, road[i].pos.z);
            // Two imagined cells at (0, 0, -2) and (0, 0, -1) stand before the road, so the first
            // cell can be checked by the same formula as the rest, with the heading +z.
            const Vector3Int before = i < 2 ? Vector3Int{0, 0, static_cast<int>(i) - 2} : road[i - 2].pos;
            const Vector3Int previous = i < 1 ? Vector3Int{0, 0, -1} : road[i - 1].pos;
            const RoadDir exit = i < 1 ? F : road[i - 1].dir;
            EXPECT_EQ(road[i].pos, RoadCurPos(exit, before, previous)) << "cell " << i << " follows its exits";
        }
        // The set drops duplicates, so a smaller size means that the road came back to a cell.
        EXPECT_EQ(cells.size(), road.size()) << "no cell is used twice";
    }
}

TEST_F(RandomRoadTest, IsOnlyStraightWithoutRoomForAMiddle) {
    // The two straight stretches of 2 use up the 4 cells, so nothing random is left and the
    // positions can be compared exactly.
    EXPECT_EQ(Positions(RoadCreateDatas(4, 2, 2)),
              (std::vector<Vector3Int>{{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}}));
    EXPECT_THROW(RoadCreateDatas(1, 0, 1), std::out_of_range) << "an end stretch needs two cells before it";
}

}  // namespace
}  // namespace tests
