/*
 * Plays requests into a sound device that mixes into memory, then judges the rendered samples by
 * peak, duration or shape. Each test of the fixture gets a fresh device and voice counter: Start
 * numbers a request, Play hands it over, and Render moves time on and returns interleaved stereo.
 * No sound time passes between Render calls, so the order of Play and Render sets the timing. The
 * last test opens a device by a name that does not exist and expects silence with one warning.
 */
#include "Host/AudioDevice.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Engine/Core/Log.h"
#include "Host/Rumble.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using Kind = SoundRequest::Kind;

constexpr int kRate = 48000;

/// A full-scale square wave, the loudest thing a clip can hold.
AudioClipPtr Square(float seconds) {
    // A half-wave is 50 samples, so the tone is 48000 / 100 = 480 Hz and even a 10 ms block holds
    // several full-scale swings.
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 50) % 2 ? 1.0f : -1.0f;
    return AudioClip::FromSamples(std::move(samples), kRate);
}

float Peak(const std::vector<float>& mix) {
    float peak = 0;
    for (float sample : mix) peak = std::max(peak, std::abs(sample));
    return peak;
}

class AudioDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, where a silent device would fail the
        // checks for sound.
        if (device->IsSilent()) GTEST_SKIP() << "this OpenAL has no offline mixing";
    }

    std::unique_ptr<host::AudioDevice> device = host::AudioDevice::Offline(kRate);
    std::uint32_t nextVoice = 0;

    // Takes a new voice number and leaves it in nextVoice, so that a later Change or Stop can name
    // the sound started last.
    SoundRequest Start(AudioClipPtr clip, float gain = 1, float pitch = 1, bool loop = false) {
        return {.kind = Kind::Start,
                .voice = ++nextVoice,
                .clip = std::move(clip),
                .loop = loop,
                .gain = gain,
                .pitch = pitch};
    }
    /// How many of the next `seconds` sound, to the nearest 10 ms.
    double AudibleSeconds(double seconds) {
        // Renders blocks of 480 frames and adds 10 ms for each that peaks above 0.01. The time is
        // used up: a second call hears what follows.
        double audible = 0;
        for (int i = 0; i < seconds * 100; ++i) {
            if (Peak(device->Render(kRate / 100)) > 0.01f) audible += 0.01;
        }
        return audible;
    }
};

TEST_F(AudioDeviceTest, ManyLoudSoundsAtOnceAreLimitedRatherThanClipped) {
    const AudioClipPtr clip = Square(0.2f);
    std::vector<SoundRequest> burst;
    burst.reserve(40);
    for (int i = 0; i < 40; ++i) burst.push_back(Start(clip));
    device->Play(burst);
    const std::vector<float> mix = device->Render(kRate / 10);
    EXPECT_GT(Peak(mix), 0.5f) << "the burst is heard";
    EXPECT_LE(Peak(mix), 1.0f);
}

TEST_F(AudioDeviceTest, AQuietSoundAloneComesThroughTheLimiterUnchanged) {
    std::vector<float> samples(kRate / 5);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.2f * std::sin(0.0576f * static_cast<float>(i));
    device->Play(std::vector{Start(AudioClip::FromSamples(samples, kRate))});
    const std::vector<float> mix = device->Render(kRate / 10);
    // The device may start a few frames late and pan the mono sound by a fixed gain; past that, every sample of the
    // left channel is the clip's.
    double bestGain = 0;
    double bestError = 1;
    for (std::size_t lag = 0; lag < 64; ++lag) {
        // A least-squares fit: cross / energy is the gain that best maps the clip, shifted by lag,
        // onto the left channel, which holds the even samples. The error is the largest miss that
        // remains, so one wrong sample is enough to spoil a lag.
        double cross = 0;
        double energy = 0;
        for (std::size_t i = 0; i + lag < mix.size() / 2; ++i) {
            cross += mix[2 * (i + lag)] * samples[i];
            energy += samples[i] * samples[i];
        }
        const double gain = cross / energy;
        double error = 0;
        for (std::size_t i = 0; i + lag < mix.size() / 2; ++i) {
            error = std::max(error, std::abs(mix[2 * (i + lag)] - gain * samples[i]));
        }
        if (error < bestError) std::tie(bestGain, bestError) = std::pair(gain, error);
    }
    EXPECT_GT(bestGain, 0.5);
    EXPECT_LT(bestGain, 1.05);
    EXPECT_LT(bestError, 0.002);
}

TEST_F(AudioDeviceTest, PitchGainAndStopShapeWhatIsHeard) {
    const AudioClipPtr clip = Square(0.2f);
    device->Play(std::vector{Start(clip, 1, 2)});
    // The 0.2 s clip at pitch 2 lasts 0.1 s; the tolerance is two of the 10 ms blocks.
    EXPECT_NEAR(AudibleSeconds(0.3), 0.1, 0.02) << "an octave up takes half as long";

    device->Play(std::vector{Start(clip, 0.2f)});
    const float quiet = Peak(device->Render(kRate / 20));
    // Only 50 ms of the 200 ms clip have been rendered, so the voice is still playing when its
    // gain rises from 0.2 to 1.
    device->Play(std::vector{SoundRequest{.kind = Kind::Change, .voice = nextVoice, .gain = 1, .pitch = 1}});
    const float loud = Peak(device->Render(kRate / 20));
    EXPECT_LT(quiet, loud * 0.5f);

    // A stopped sound fades out over a few milliseconds rather than click.
    device->Play(std::vector{SoundRequest{.kind = Kind::Stop, .voice = nextVoice}});
    EXPECT_LE(AudibleSeconds(0.1), 0.01);

    device->Play(std::vector{Start(clip), SoundRequest{.kind = Kind::Listener, .gain = 0}});
    EXPECT_LE(AudibleSeconds(0.1), 0.01) << "the listener silences everything";
}

TEST_F(AudioDeviceTest, WhenVoicesRunOutTheOldestOneShotGivesWayAndLoopsPlayOn) {
    const AudioClipPtr loop = Square(0.05f);
    device->Play(std::vector{Start(loop, 1, 1, true)});
    const std::uint32_t looped = nextVoice;
    // Nothing is rendered in this loop, so no one-second clip can end by itself: of 101 sounds
    // started, 32 are left by the voice limit alone.
    for (int i = 0; i < 100; ++i) device->Play(std::vector{Start(Square(1))});
    EXPECT_EQ(device->PlayingCount(), 32);

    std::vector<SoundRequest> stopAll;
    // Names all 100 one-shots, also those that have given way already. Stopping these must not end
    // the loop, which may be the one voice left.
    for (std::uint32_t voice = looped + 1; voice <= nextVoice; ++voice) {
        stopAll.push_back({.kind = Kind::Stop, .voice = voice});
    }
    device->Play(stopAll);
    EXPECT_EQ(device->PlayingCount(), 1);
    EXPECT_NEAR(AudibleSeconds(0.5), 0.5, 0.02) << "the loop survived the crowd";
}

TEST(AudioDeviceAbsentTest, WithoutADeviceTheGameRunsSilentAndSaysSoOnce) {
    std::vector<std::string> warnings;
    LogListener listener([&](const LogMessage& m) { warnings.push_back(m.text); });
    host::AudioDevice device("no such sound device");
    EXPECT_TRUE(device.IsSilent());
    // The warnings are counted after Play and Render, so neither may add one to that of the
    // constructor.
    device.Play(std::vector{SoundRequest{.clip = Square(0.1f)}});
    EXPECT_EQ(device.PlayingCount(), 0);
    EXPECT_TRUE(device.Render(100).empty());
    EXPECT_EQ(warnings.size(), 1u);

    host::Rumble rumble;  // no controller here: pulses go nowhere
    const int pulses[] = {10, 20};
    rumble.Play(pulses);
}

}  // namespace
}  // namespace tests
