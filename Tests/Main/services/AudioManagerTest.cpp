/*
 * Tests which one-shots the audio manager starts, and at what gain and pitch, by reading the sound
 * requests of the runtime after a frame. The fixture gives the manager a source and four short
 * clips. Pitch carries over from one pickup to the next and depends on the time between them, so
 * the waits between calls are part of what is tested.
 */
#include "Main/services/AudioManager.h"

#include "../screens/ScreensTest.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Runtime.h"
#include "Other/Extentions/ExtensionData.h"

namespace tests {
namespace {

using namespace engine;

class AudioManagerTest : public ScreensTest {
protected:
    AudioManagerTest() {
        const Ref<Object> object = NewObject("Audio");
        audio = object->Add<AudioManager>();
        audio->mainSource = object->Add<AudioSource>();
        // 4410 samples at 44100 a second make clips of 0.1 s. AudioType::Walk gets none, which a
        // later test relies on.
        for (AudioClipPtr* clip :
             {&audio->CollectClip, &audio->BuildClip, &audio->SwallowClip, &audio->CollectMoneyClip}) {
            *clip = AudioClip::FromSamples(std::vector<float>(4410, 0.1f), 44100);
        }
    }

    /// Each one-shot that the last frame started: its gain and pitch.
    std::vector<std::pair<float, float>> Started() {
        // The requests belong to the last frame, so this has to be called after the step that
        // follows Play() and before another one.
        std::vector<std::pair<float, float>> started;
        for (const SoundRequest& request : host.Runtime().Sounds()) {
            if (request.kind == SoundRequest::Kind::Start) started.emplace_back(request.gain, request.pitch);
        }
        return started;
    }

    Ref<AudioManager> audio;
};

TEST_F(AudioManagerTest, ARunOfPickupsClimbsInPitchUpToItsTop) {
    // The wait makes the first pickup count as one after a pause: it plays at the current pitch of
    // 1 and sets the pitch to 1. The second also plays at 1 and raises the pitch for the third,
    // which plays at 1.05. At 0.05 a pickup the limit of 1.5 is reached at index 11, well before
    // 23.
    host.StepSeconds(1.5f);
    std::vector<float> pitches;
    for (int i = 0; i < 24; ++i) {
        audio->Play(AudioType::Collect);
        host.Step();
        for (const auto& [gain, pitch] : Started()) pitches.push_back(pitch);
        // Takes off the frame just stepped, so that pickups are 0.1 s apart.
        host.StepSeconds(0.1f - host.input.elapsed);
    }
    ASSERT_EQ(pitches.size(), 24u);
    EXPECT_FLOAT_EQ(pitches[0], 1);
    EXPECT_FLOAT_EQ(pitches[1], 1);
    EXPECT_NEAR(pitches[2], 1.05f, 1e-4f);
    EXPECT_NEAR(pitches[3], 1.10f, 1e-4f);
    EXPECT_NEAR(pitches[23], 1.5f, 1e-4f) << "it stops rising";
    EXPECT_NEAR(audio->pitch, 1.5f, 1e-4f);
    host.StepSeconds(1.5f);
    audio->Play(AudioType::Collect);
    host.Step();
    EXPECT_NEAR(Started().at(0).second, 1.5f, 1e-4f) << "the first after a pause still plays at the old pitch";
    EXPECT_FLOAT_EQ(audio->pitch, 1);
}

TEST_F(AudioManagerTest, ASecondPickupDuringTheCooldownIsSilent) {
    host.Step();
    audio->Play(AudioType::Collect);
    audio->Play(AudioType::Collect);
    host.Step();
    EXPECT_EQ(Started().size(), 1u);
    // This one frame is enough to outlast the cooldown, so the third pickup is heard.
    host.Step();
    audio->Play(AudioType::Collect);
    host.Step();
    EXPECT_EQ(Started().size(), 1u) << "after the 0.01 s";
}

TEST_F(AudioManagerTest, BuildAndMoneyResetThePitchAndEachTypeHasItsVolume) {
    host.StepSeconds(1.5f);
    for (int i = 0; i < 3; ++i) {
        audio->Play(AudioType::Collect);
        host.StepSeconds(0.1f);
    }
    // The swallow is heard at 1.05, the pitch at which the third collect was played, not at the
    // 1.10 that a fourth would have.
    audio->Play(AudioType::Swallow);
    host.Step();
    EXPECT_NEAR(Started().at(0).second, 1.05f, 1e-4f) << "a swallow keeps the collect pitch";
    EXPECT_NEAR(Started().at(0).first, 0.7f / 6, 1e-4f);
    // Both start in the same frame and are listed in the order of the calls, so the swallow comes
    // second and shows the pitch that the build has reset.
    audio->Play(AudioType::Build);
    audio->Play(AudioType::Swallow);
    host.Step();
    const auto started = Started();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_NEAR(started[0].first, 0.1f, 1e-4f);
    EXPECT_FLOAT_EQ(started[1].second, 1);
    audio->Play(AudioType::CollectMoney);
    host.Step();
    EXPECT_NEAR(Started().at(0).first, 0.7f, 1e-4f);
    audio->Play(AudioType::Walk);
    host.Step();
    EXPECT_TRUE(Started().empty()) << "a type without a clip plays nothing";
}

TEST_F(AudioManagerTest, ItRegistersAndStartsMutedWhenSoundIsOff) {
    // Saved before the first step, in which the manager reads it. A muted source still starts its
    // sounds, but at a gain of 0.
    Set(Data::IsSoundOn, false);
    host.Step();
    EXPECT_EQ(A::GC()->audioManager, audio);
    EXPECT_TRUE(audio->mainSource->IsMuted());
    audio->Play(AudioType::CollectMoney);
    host.Step();
    EXPECT_FLOAT_EQ(Started().at(0).first, 0);
}

}  // namespace
}  // namespace tests
