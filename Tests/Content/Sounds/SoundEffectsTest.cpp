/*
 * Checks the game's sound effects by measuring their samples instead of listening. Each clip must
 * keep to its length, peak and smoothness limits, and its spectrum is reduced to a band profile
 * that is compared with those of the others. Further tests mix several clips to check the total
 * level, and check that the sound player is given its clips.
 */
#include "Content/Sounds/SoundEffects.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>

#include "Main/services/AudioManager.h"
#include "Other/Tools/Enums.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

/// Energy in third-octave bands from 50 Hz up, as a unit vector: two sounds that share it sound alike in colour.
std::vector<double> BandProfile(const std::vector<float>& samples, int rate) {
    // The transform halves its input again and again, so the length is raised to a power of two
    // and the rest filled with zeros.
    std::size_t size = 1;
    while (size < samples.size()) size *= 2;
    std::vector<std::complex<double>> bins(samples.begin(), samples.end());
    bins.resize(size);
    // An iterative radix-2 transform.
    for (std::size_t i = 1, j = 0; i < size; ++i) {
        // Counts j upwards with its bits reversed: for a size of 8, i = 1 gives j = 4 and i = 3
        // gives j = 6. Swapping only when i < j keeps a pair from being swapped back.
        std::size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(bins[i], bins[j]);
    }
    for (std::size_t length = 2; length <= size; length *= 2) {
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t i = 0; i < size; i += length) {
            std::complex<double> w = 1;
            for (std::size_t k = 0; k < length / 2; ++k, w *= step) {
                const std::complex<double> odd = w * bins[i + k + length / 2];
                // The difference is stored first, because the next line overwrites the value that
                // both need.
                bins[i + k + length / 2] = bins[i + k] - odd;
                bins[i + k] += odd;
            }
        }
    }
    // 27 third-octave bands span nine octaves, from 50 Hz to 25600 Hz.
    std::vector<double> bands(27, 0.0);
    // Bin 0 is the constant part, whose logarithm would be infinite, and the upper half mirrors
    // the lower for real samples.
    for (std::size_t k = 1; k < size / 2; ++k) {
        const double frequency = static_cast<double>(k) * rate / static_cast<double>(size);
        // 440 Hz gives 3 * log2(8.8), about 9.4, so band 9. Rounding down matters below 50 Hz: 45
        // Hz gives about -0.46, which becomes -1 and is left out, where a bare cast would put it
        // in band 0.
        const int band = static_cast<int>(std::floor(3 * std::log2(frequency / 50)));
        if (band >= 0 && band < static_cast<int>(bands.size())) bands[band] += std::norm(bins[k]);
    }
    double length = 0;
    for (double band : bands) length += band * band;
    for (double& band : bands) band /= std::sqrt(length);
    return bands;
}

// For unit vectors the inner product is the cosine of their angle: 1 for equal profiles, 0 for
// sounds that share no band.
double Similarity(const std::vector<double>& a, const std::vector<double>& b) {
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

TEST(SoundEffectsTest, EverySoundIsShortCleanAndOfItsOwn) {
    struct Case {
        AudioType type;
        double shortest;
        double longest;
    };
    // Most are quick; the explosion rolls and the fanfare holds its chord.
    const Case cases[] = {
        {AudioType::Collect, 0.05, 0.15},      {AudioType::Build, 0.1, 0.3},
        {AudioType::Build2, 0.05, 0.2},        {AudioType::Swallow, 0.1, 0.3},
        {AudioType::CollectMoney, 0.2, 0.4},   {AudioType::SellHouse, 0.3, 0.8},
        {AudioType::Explosion, 0.6, 1.5},      {AudioType::Walk, 0.03, 0.12},
        {AudioType::LevelCompleted, 0.8, 1.6}, {AudioType::BuildCompleted, 0.3, 0.8},
    };
    // A new sound type without a row in this table fails here instead of going unchecked.
    ASSERT_EQ(std::size(cases), kMembers<AudioType>.size());
    std::vector<std::vector<double>> profiles;
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.type));
        const AudioClipPtr clip = content::SoundEffect(c.type);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip, content::SoundEffect(c.type)) << "made once";
        EXPECT_GE(clip->Length(), c.shortest);
        EXPECT_LE(clip->Length(), c.longest);
        const std::vector<float>& samples = clip->samples;
        float peak = 0;
        float jump = 0;
        double sum = 0;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            peak = std::max(peak, std::fabs(samples[i]));
            sum += samples[i];
            if (i > 0) jump = std::max(jump, std::fabs(samples[i] - samples[i - 1]));
        }
        EXPECT_GT(peak, 0.1f) << "heard";
        EXPECT_LE(peak, 0.55f) << "headroom for others on top";
        EXPECT_LT(std::fabs(samples.front()) + std::fabs(samples.back()), 1e-3f) << "no click at either end";
        EXPECT_LT(jump, 0.25f) << "no click inside";
        EXPECT_LT(std::fabs(sum / static_cast<double>(samples.size())), 1e-4) << "no offset";
        // Profiles are kept in the order of the cases, so one index serves both below.
        profiles.push_back(BandProfile(samples, clip->rate));
    }
    for (std::size_t a = 0; a < profiles.size(); ++a) {
        for (std::size_t b = a + 1; b < profiles.size(); ++b) {
            EXPECT_LT(Similarity(profiles[a], profiles[b]), 0.9)
                << NameOf(cases[a].type) << " sounds like " << NameOf(cases[b].type);
        }
    }
}

TEST(SoundEffectsTest, AQuickRunOfPickupsOverACoinAndAKnockStaysInRange) {
    const AudioClipPtr collect = content::SoundEffect(AudioType::Collect);
    // One second at 44100 samples; whatever runs past its end is dropped.
    std::vector<float> mix(44100, 0.0f);
    const auto add = [&](const AudioClipPtr& clip, int at, float gain) {
        for (std::size_t i = 0; i < clip->samples.size() && at + i < mix.size(); ++i)
            mix[at + i] += gain * clip->samples[i];
    };
    // The cooldown lets a pickup sound every 10 ms at most.
    for (int i = 0; i < 20; ++i) add(collect, i * 441, 1);
    add(content::SoundEffect(AudioType::CollectMoney), 0, 0.7f);
    add(content::SoundEffect(AudioType::Build), 0, 0.1f);
    float loudest = 0;
    for (float sample : mix) loudest = std::max(loudest, std::fabs(sample));
    EXPECT_LE(loudest, 1.0f);
}

TEST(SoundEffectsTest, TheSoundPlayerGetsAClipForEveryType) {
    TestHost host;
    AudioManager player;
    content::LoadSoundEffects(player);
    for (const AudioClipPtr& clip : {player.CollectClip, player.BuildClip, player.Build2Clip, player.SwallowClip,
                                     player.CollectMoneyClip, player.SellHouseClip, player.ExplosionClip,
                                     player.WalkClip, player.LevelCompletedClip, player.BuildCompletedClip}) {
        EXPECT_TRUE(clip);
    }
    // The loop only shows that each clip is set; this compares one with the clip of its own type.
    EXPECT_EQ(player.ExplosionClip, content::SoundEffect(AudioType::Explosion));
}

}  // namespace
}  // namespace tests
