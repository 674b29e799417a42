#include "Content/Sounds/SoundEffects.h"

#include <cmath>
#include <set>

#include "Main/services/AudioManager.h"
#include "Other/Tools/Enums.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

TEST(SoundEffectsTest, EverySoundIsShortRampedAndOfItsOwn) {
    std::set<std::size_t> lengths;
    for (AudioType type : kMembers<AudioType>) {
        const AudioClipPtr clip = content::SoundEffect(type);
        ASSERT_TRUE(clip) << NameOf(type);
        EXPECT_EQ(clip, content::SoundEffect(type)) << "made once";
        EXPECT_GT(clip->Length(), 0.05) << NameOf(type);
        EXPECT_LT(clip->Length(), 1.5) << NameOf(type);
        float peak = 0;
        float jump = 0;
        for (std::size_t i = 0; i < clip->samples.size(); ++i) {
            peak = std::max(peak, std::fabs(clip->samples[i]));
            if (i > 0) jump = std::max(jump, std::fabs(clip->samples[i] - clip->samples[i - 1]));
        }
        EXPECT_NEAR(peak, 0.35f, 1e-3f) << NameOf(type);
        EXPECT_LT(std::fabs(clip->samples.front()), 1e-3f) << NameOf(type);
        EXPECT_LT(std::fabs(clip->samples.back()), 1e-3f) << NameOf(type);
        EXPECT_LT(jump, 0.25f) << NameOf(type) << ": no clicks inside either";
        lengths.insert(clip->samples.size());
    }
    EXPECT_EQ(lengths.size(), kMembers<AudioType>.size()) << "no two alike";
}

TEST(SoundEffectsTest, AQuickRunOfPickupsOverACoinAndAKnockStaysInRange) {
    const AudioClipPtr collect = content::SoundEffect(AudioType::Collect);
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
    EXPECT_EQ(player.ExplosionClip, content::SoundEffect(AudioType::Explosion));
}

}  // namespace
}  // namespace tests
