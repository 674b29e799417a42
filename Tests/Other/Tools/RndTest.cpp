/*
 * Checks the random helpers by drawing from them many times after a fixed seed. Drawn gathers the
 * distinct results in a sorted set, which shows both that each expected value turns up and that no
 * other does. The remaining tests check ranges and the rules for picking from lists.
 */
#include "Other/Tools/Rnd.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

enum class Shape { Box, Ball, Cone };

}  // namespace

// A specialization can't be declared inside the unnamed namespace, which is why that is closed and
// reopened around it. The number has to be kept equal to the count of Shape's values.
template <>
inline constexpr int kEnumCount<Shape> = 3;

namespace {

class RndTest : public testing::Test {
protected:
    // Runs anew for each test, so the draws don't depend on which tests ran before.
    RndTest() { engine::Random::Seed(7); }

    template <class Draw>
    static auto Drawn(Draw draw, int times = 400) {
        std::set<decltype(draw())> seen;
        for (int i = 0; i < times; ++i) seen.insert(draw());
        return seen;
    }
};

TEST_F(RndTest, IntegerRangesIncludeOrExcludeTheirUpperEnd) {
    EXPECT_THAT(Drawn([] { return Rnd::RngIn(1, 3); }), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(Drawn([] { return Rnd::Rng(1, 3); }), testing::ElementsAre(1, 2));
    EXPECT_THAT(Drawn([] { return Rnd::Val1I(); }), testing::ElementsAre(-1, 0, 1));
    // The second argument shifts the upper end: 4 - 1 leaves the indices 0 to 2.
    EXPECT_THAT(Drawn([] { return Rnd::Idx(4, -1); }), testing::ElementsAre(0, 1, 2));
    EXPECT_THAT(Drawn([] { return Rnd::Enum<Shape>(); }), testing::ElementsAre(Shape::Box, Shape::Ball, Shape::Cone));
    EXPECT_EQ(Rnd::Idx(1, 0), 0);
    EXPECT_EQ(Rnd::Idx(0), 0);
}

TEST_F(RndTest, PointsStayInTheirShapes) {
    for (int i = 0; i < 200; ++i) {
        // On x the larger bound comes first, so the bounds may be given in either order.
        const engine::Vector3 p = Rnd::Pos({4, -1, 0}, {2, 1, 0});
        EXPECT_TRUE(p.x >= 2 && p.x <= 4 && p.y >= -1 && p.y <= 1 && p.z == 0);
        EXPECT_NEAR(engine::Length(Rnd::OnUnitSphere()), 1, 1e-5f);
        EXPECT_LE(engine::Length(Rnd::InUnitCircle()), 1);
        const engine::Color c = Rnd::ColHSV(0, 1, 1, 1, 1, 1);
        EXPECT_FLOAT_EQ(std::max({c.r, c.g, c.b}), 1);
        EXPECT_FLOAT_EQ(c.a, 1);
    }
}

TEST_F(RndTest, ListPicksAreDistinctWhenTheListIsLongEnough) {
    const std::vector<std::string> names{"Ann", "Bo", "Cy", "Bo", "Di"};
    for (int i = 0; i < 50; ++i) {
        const std::vector<std::string> picks = Rnd::List(names, 4);
        EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), 4u);
    }
    // Asking for more than the list holds allows repeats. Five picks from the five names throw
    // instead, because "Bo" is there twice and only four are distinct.
    EXPECT_EQ(Rnd::List(std::vector{9, 9}, 5), std::vector<int>(5, 9));
    EXPECT_TRUE(Rnd::List(names, 0).empty());
    EXPECT_THROW(Rnd::List(names, 5), std::invalid_argument);
    EXPECT_THROW(Rnd::List(std::vector<int>{}), std::out_of_range);
    EXPECT_THROW(Rnd::List(std::vector<int>{}, 1), std::out_of_range);
}

}  // namespace
