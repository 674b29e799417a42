/*
 * Checks angle arithmetic in degrees across the 0/360 seam, then the headings computed between two
 * points.
 */
#include "Other/Tools/Ang.h"

#include <gmock/gmock.h>

#include "Tests/Support/EngineTest.h"

namespace {

TEST(Ang, WrapsAndMeasuresInTheChosenDirection) {
    struct {
        float result, expected;
    } const cases[] = {
        {Ang::Dis(350, 10), 20},         {Ang::Dis(10, 350), -20},        {Ang::Dis(0, 180), 180},
        {Ang::Rep(10, 350, true), 370},  {Ang::Rep(10, 350, false), 10},  {Ang::Clamp(0, 350, 10), 360},
        {Ang::Clamp(20, 350, 10), 370},  {Ang::Clamp(340, 350, 10), 370}, {Ang::Clamp(5, 10, 350), 365},
        {Ang::Lerp(350, 10, 0.5f), 360}, {Ang::Lerp(350, 10, 2), 370},    {Ang::Lerp(350, 10, 0.5f, false), 180},
        {Ang::Move(350, 10, 5), 355},    {Ang::Move(350, 10, 30), 10},    {Ang::Move(350, 10, 5, false), 345},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.result, c.expected, 1e-3f);
    EXPECT_TRUE(Ang::IsNear(350, 10, true));
    EXPECT_FALSE(Ang::IsNear(350, 10, false));
    EXPECT_TRUE(Ang::IsBet(0, 350, 10, true));
    EXPECT_FALSE(Ang::IsBet(180, 350, 10, true));
    EXPECT_TRUE(Ang::IsBet(0, 10, 350, false));
    EXPECT_TRUE(Ang::IsBet(45, 0, 90));
    EXPECT_FALSE(Ang::IsBet(135, 0, 90));
}

TEST(Ang, HeadingsTurnClockwiseFromUp) {
    const engine::Vector3 origin;
    struct {
        engine::Vector3 toward;
        float heading, mathematical;
    } const cases[] = {
        {{0, 1, 0}, 0, 90}, {{1, 0, 0}, 90, 0}, {{0, -1, 0}, 180, 270}, {{-1, 0, 0}, 270, 180}, {{1, 1, 0}, 45, 45},
    };
    for (const auto& c : cases) {
        // With true, angles run clockwise from up; with false, counter-clockwise from the right.
        // The diagonal is 45 in both.
        EXPECT_NEAR(Ang::LookForward(origin, c.toward, true), c.heading, 1e-3f);
        EXPECT_NEAR(Ang::LookForward(origin, c.toward, false), c.mathematical, 1e-3f);
    }
    EXPECT_NEAR(Ang::LookForward(engine::Vector2{5, 5}, engine::Vector2{5, 9}, true), 0, 1e-3f);
    // LookDown measures in the x-z plane, so the height of 7 has no effect.
    EXPECT_NEAR(Ang::LookDown(origin, {1, 7, 0}, true), 90, 1e-3f);
    EXPECT_NEAR(Ang::LookDown(origin, {0, 7, -1}, true), 180, 1e-3f);
    EXPECT_THAT(Ang::V3(2, 90), tests::Near(engine::Vector3{0, 0, 2}));
}

}  // namespace
