#include "Other/Tools/Hpm.h"

#include <gmock/gmock.h>

#include <cmath>

#include "Tests/Support/EngineTest.h"

namespace {

using engine::Vector3;
using tests::Near;

class HpmTest : public testing::Test {
protected:
    HpmTest() : previous(Hpm::gravity) {
        Hpm::gravity = [] { return Vector3{0.5f, -9.81f, 0}; };
    }
    ~HpmTest() override { Hpm::gravity = previous; }

    Vector3 (*previous)();
};

TEST_F(HpmTest, FlightsFollowTheVerticalGravity) {
    EXPECT_NEAR(Hpm::V0H({0, 9.81f, 0}), 4.905f, 1e-4f);
    EXPECT_NEAR(Hpm::V0Ang({1, -1, 0}), -45, 1e-3f);
    EXPECT_THAT(Hpm::Pnt({1, 2, 3}, {1, 0, 2}, 2), Near(Vector3{3, 2 - 19.62f, 7}));
    const std::vector<Vector3> points = Hpm::Pnts({0, 0, 0}, {0, 9.81f, 0}, 2, 4);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_THAT(points[2], Near(Vector3{0, 4.905f, 0}));
    EXPECT_THAT(points[4], Near(Vector3{0, 0, 0}));
}

TEST_F(HpmTest, LaunchesReachTheirTargets) {
    const Vector3 a{0, 1, 0}, b{6, 0, 8};
    float time = 0, ang = 0, h = 0;
    const Vector3 high = Hpm::H(a, b, 3, time, ang);
    EXPECT_THAT(Hpm::Pnt(a, high, time), Near(b));
    EXPECT_NEAR(Hpm::V0H(high), 3, 1e-3f);
    EXPECT_NEAR(ang, Hpm::V0Ang(high), 1e-3f);

    const Vector3 steep = Hpm::Ang(a, b, 60, time, h);
    EXPECT_THAT(Hpm::Pnt(a, steep, time), tests::Within(b, 1e-2f));
    EXPECT_NEAR(Hpm::V0Ang(steep), 60, 1e-3f);
    EXPECT_NEAR(h, Hpm::V0H(steep), 1e-4f);
    EXPECT_TRUE(std::isnan(Hpm::Ang(a, {1, 5, 0}, 10).y));
    EXPECT_TRUE(std::isnan(Hpm::H(a, {1, 9, 0}, 2).x));
}

}  // namespace
