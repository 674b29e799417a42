/*
 * Checks which rumble pulses, in milliseconds, the host reports for each frame after a vibration,
 * a pattern or a cancel.
 */
#include "Engine/Audio/Haptics.h"

#include "Engine/Core/Time.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class HapticsTest : public EngineTest {
protected:
    // The runtime gives only a view of its pulses, so they are copied out to stay valid over later
    // steps.
    std::vector<int> Frame() {
        host.Step();
        const std::span<const int> pulses = host.Runtime().Rumble();
        return {pulses.begin(), pulses.end()};
    }
};

TEST_F(HapticsTest, APulseGoesOutWithTheFrameThatAskedForIt) {
    Haptics::Vibrate(20);
    // A pulse of no length adds nothing to the frame's list.
    Haptics::Vibrate(0);
    EXPECT_THAT(Frame(), ElementsAre(20));
    EXPECT_THAT(Frame(), IsEmpty());
}

TEST_F(HapticsTest, APatternAlternatesPauseAndPulseInRealTime) {
    // A 64th of a second is exact in binary, so the frame times add up without rounding.
    host.input.elapsed = 1.0f / 64;
    Time::SetScale(0);
    const std::int64_t pattern[] = {0, 20, 30, 15, 10, 25};
    Haptics::Vibrate(pattern);
    std::vector<std::pair<int, int>> pulses;  // frame, milliseconds
    for (int frame = 0; frame < 20; ++frame) {
        for (int pulse : Frame()) pulses.emplace_back(frame, pulse);
    }
    // Pulses begin at 0, 50 and 75 ms; frame n ends at (n + 1) / 64 s.
    EXPECT_THAT(pulses, ElementsAre(std::pair(0, 20), std::pair(3, 15), std::pair(4, 25)));
}

TEST_F(HapticsTest, ANewVibrationOrCancelDropsTheRestOfAPattern) {
    const std::int64_t pattern[] = {0, 10, 100, 10};
    Haptics::Vibrate(pattern);
    Haptics::Vibrate(15);
    // The pattern's first pause is 0, so its pulse of 10 is already out when the new vibration
    // arrives. Only the later one, due at 110 ms, is dropped.
    EXPECT_THAT(Frame(), ElementsAre(10, 15));
    host.StepSeconds(0.2f);
    EXPECT_THAT(Frame(), IsEmpty());

    Haptics::Vibrate(pattern);
    Haptics::Cancel();
    host.StepSeconds(0.2f);
    EXPECT_THAT(Frame(), IsEmpty());
}

}  // namespace
}  // namespace tests
