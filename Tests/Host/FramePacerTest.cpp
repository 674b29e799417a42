#include "Host/FramePacer.h"

#include <gtest/gtest.h>

namespace host {
namespace {

constexpr double kPeriod = 1.0 / 60;

TEST(FramePacerTest, SleepsWhatIsLeftOfEachPeriod) {
    FramePacer pacer;
    double now = 10;
    EXPECT_NEAR(pacer.SleepAfterFrame(now, 60), kPeriod, 1e-9);
    now += kPeriod;
    // A frame that takes 5 ms leaves the rest of its period to sleep.
    for (int i = 0; i < 3; ++i) {
        const double sleep = pacer.SleepAfterFrame(now + 0.005, 60);
        EXPECT_NEAR(sleep, kPeriod - 0.005, 1e-9);
        now += 0.005 + sleep;
    }
}

TEST(FramePacerTest, AnOversleptFrameIsMadeUpByTheNextSleep) {
    FramePacer pacer;
    pacer.SleepAfterFrame(0, 50);
    // Due at 0.02, woken 3 ms late, done 2 ms later: the next frame is still due at 0.04.
    EXPECT_NEAR(pacer.SleepAfterFrame(0.025, 50), 0.015, 1e-9);
    EXPECT_NEAR(pacer.SleepAfterFrame(0.058, 50), 0.002, 1e-9);
}

TEST(FramePacerTest, AFrameThatEndsAfterTheNextWasDueStartsANewSchedule) {
    FramePacer pacer;
    pacer.SleepAfterFrame(0, 50);
    // Due at 0.02, 0.04, 0.06 and 0.08; a frame that ends at 0.1 does not earn a burst of unpaced frames.
    EXPECT_DOUBLE_EQ(pacer.SleepAfterFrame(0.1, 50), 0);
    EXPECT_NEAR(pacer.SleepAfterFrame(0.105, 50), 0.015, 1e-9);
}

TEST(FramePacerTest, ARateOfZeroOrLessDoesNotPaceAndANewRateStartsAfresh) {
    FramePacer pacer;
    pacer.SleepAfterFrame(0, 60);
    EXPECT_EQ(pacer.SleepAfterFrame(0.001, 0), 0);
    EXPECT_EQ(pacer.SleepAfterFrame(0.002, -1), 0);
    EXPECT_NEAR(pacer.SleepAfterFrame(5, 30), 1.0 / 30, 1e-9);
    EXPECT_NEAR(pacer.SleepAfterFrame(5 + 1.0 / 30 + 0.01, 30), 1.0 / 30 - 0.01, 1e-9);
    EXPECT_NEAR(pacer.SleepAfterFrame(6, 20), 0.05, 1e-9);
}

}  // namespace
}  // namespace host
