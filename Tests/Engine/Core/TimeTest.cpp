/*
 * Checks how elapsed real time becomes scaled frame time and a number of fixed physics steps. A
 * test begins a frame and then asks for physics steps until none is owed.
 */
#include "Engine/Core/Time.h"

#include <gtest/gtest.h>

namespace {

using engine::Time;

// One frame's input, elapsed seconds and scale, with the delta and the number of physics steps
// expected from it.
struct FrameCase {
    float elapsed;
    float scale;
    float delta;
    int physicsSteps;
};

class TimeFrameTest : public testing::TestWithParam<FrameCase> {};

TEST_P(TimeFrameTest, ScalesCapsAndOwesPhysicsSteps) {
    const FrameCase& c = GetParam();
    Time time;
    Time::SetScale(c.scale);
    time.BeginFrame(c.elapsed);
    EXPECT_NEAR(Time::Delta(), c.delta, 1e-6);

    int steps = 0;
    while (time.NextPhysicsStep()) {
        EXPECT_EQ(Time::Delta(), Time::kPhysicsStep);
        ++steps;
    }
    EXPECT_EQ(steps, c.physicsSteps);
    // During the steps Delta() gave the physics step, and once the loop has run dry it is the
    // frame's own again.
    EXPECT_NEAR(Time::Delta(), c.delta, 1e-6);
}

// The cap of a third of a second applies after scaling: 0.25 s at scale 2 would be 0.5 s and is
// cut to 0.333 s, which holds 16 whole steps of 0.02 s.
INSTANTIATE_TEST_SUITE_P(Frames, TimeFrameTest,
                         testing::Values(FrameCase{1.0f / 60, 1, 1.0f / 60, 0}, FrameCase{0.05f, 1, 0.05f, 2},
                                         FrameCase{0.1f, 2, 0.2f, 10}, FrameCase{1.0f, 1, 1.0f / 3, 16},
                                         FrameCase{0.25f, 2, 1.0f / 3, 16}, FrameCase{0.1f, 0, 0, 0}));

TEST(TimeTest, ScaledTimeStandsStillAtScaleZeroOrSuspendedWhileRealTimeRuns) {
    Time time;
    time.BeginFrame(0.1f);
    Time::SetScale(0);
    EXPECT_NEAR(Time::Delta(), 0.1f, 1e-6) << "the scale takes effect from the next frame";
    time.BeginFrame(0.1f);
    Time::SetScale(1);
    Time::SetSuspended(true);
    time.BeginFrame(0.1f);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_NEAR(Time::UnscaledDelta(), 0.1f, 1e-6);
    // Only the first of the three frames counts here, as the second ran at scale 0 and the third
    // was suspended.
    EXPECT_NEAR(Time::Now(), 0.1, 1e-6);
    EXPECT_NEAR(Time::RealNow(), 0.3, 1e-6);
    EXPECT_EQ(Time::Frame(), 3);
}

TEST(TimeTest, OwedStepsCarryOverBetweenFrames) {
    Time time;
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame) {
        // A single frame of 0.0167 s is shorter than a step of 0.02 s. The second frame brings the
        // debt to 0.0333 s, which pays for one step and leaves 0.0133 s.
        time.BeginFrame(1.0f / 60);
        while (time.NextPhysicsStep()) ++steps;
    }
    // One second of frames holds 50 steps, give or take the one still owed.
    EXPECT_GE(steps, 49);
    EXPECT_LE(steps, 50);
}

}  // namespace
