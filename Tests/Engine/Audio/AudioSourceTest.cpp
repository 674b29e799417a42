/*
 * Drives one audio source through a stepped host and checks the sound requests that each frame
 * hands over. A test acts on the source, then calls Frame(), which steps the host and turns the
 * requests into short strings that are compared in order. Voice numbers count up from 1 with each
 * sound started, so an expected string depends on everything the test has played before it.
 * Frame() also empties the list, and some tests call it just to get earlier requests out of the
 * way.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using Kind = SoundRequest::Kind;

/// A request as text, so that a frame's list reads as one line: "start 1 0.5x2 loop".
std::string Describe(const SoundRequest& r) {
    const std::string sound = Concat(r.voice, " ", r.gain, "x", r.pitch);
    switch (r.kind) {
        case Kind::Start: return "start " + sound + (r.loop ? " loop" : "");
        case Kind::Change: return "change " + sound;
        case Kind::Stop: return Concat("stop ", r.voice);
        case Kind::Listener: return Concat("listener ", r.gain);
    }
    return "";
}

class AudioSourceTest : public EngineTest {
protected:
    /// Steps one frame and gives what it asked of the device.
    std::vector<std::string> Frame() {
        // Requests made since the last step become readable only after this one, so stepping has
        // to come before reading.
        host.Step();
        std::vector<std::string> described;
        for (const SoundRequest& r : host.Runtime().Sounds()) described.push_back(Describe(r));
        return described;
    }

    /// Half a second at 100 samples a second.
    AudioClipPtr clip = AudioClip::FromSamples(std::vector<float>(50, 0.5f), 100, "blip");
    // Has to stay below clip, because members are initialised in the order of their declaration
    // and this one already uses it.
    Ref<AudioSource> source = NewObject("Speaker")->Add<AudioSource>(clip);
};

TEST_F(AudioSourceTest, PlayAndOneShotsReachTheHostAfterTheFrameWithTheSourcesVolumeAndPitch) {
    source->SetVolume(0.7f);
    source->SetPitch(1.5f);
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    source->PlayOneShot(clip);
    // A one-shot's own volume multiplies the source's: 0.7 * 0.5 = 0.35. Without one it plays at
    // the full 0.7.
    EXPECT_THAT(Frame(), testing::ElementsAre("start 1 0.7x1.5", "start 2 0.35x1.5", "start 3 0.7x1.5"));
    EXPECT_THAT(Frame(), testing::IsEmpty()) << "each request goes out once";

    source->Play();
    EXPECT_THAT(Frame(), testing::ElementsAre("stop 1", "start 4 0.7x1.5")) << "Play restarts its own clip only";
    // Index 1 is the start that follows the stop, and the list stays readable until the next step.
    EXPECT_EQ(host.Runtime().Sounds()[1].clip, clip);
}

TEST_F(AudioSourceTest, VolumePitchAndMuteActOnEverythingThatStillPlays) {
    source->Play();
    source->PlayOneShot(clip, 0.5f);
    Frame();
    source->SetMuted(true);
    EXPECT_THAT(Frame(), testing::ElementsAre("change 1 0x1", "change 2 0x1"));
    EXPECT_TRUE(source->IsPlaying()) << "a muted clip plays on in silence";
    source->SetMuted(false);
    source->SetPitch(2);
    // Changes are not merged within a frame. Unmuting reports both voices, then the new pitch
    // reports both again, and voice 2 keeps its own factor of 0.5 throughout.
    EXPECT_THAT(Frame(), testing::ElementsAre("change 1 1x1", "change 2 0.5x1", "change 1 1x2", "change 2 0.5x2"));

    // At pitch 2 the half-second clip needs at most 0.25 s more, so both sounds have run out by
    // the end of this.
    host.StepSeconds(0.5f);
    source->SetVolume(0.2f);
    EXPECT_THAT(Frame(), testing::IsEmpty()) << "ended sounds are left alone";
}

TEST_F(AudioSourceTest, AClipPlaysForItsLengthInRealTimeAtItsPitch) {
    struct Case {
        float pitch;
        bool loop;
        int framesPlaying;
    };
    // At 60 frames a second: half a second is 30 frames, at pitch 2 it is 15.
    for (const Case c : {Case{1, false, 30}, Case{2, false, 15}, Case{1, true, 600}}) {
        SCOPED_TRACE(c.pitch);
        source->SetPitch(c.pitch);
        source->loop = c.loop;
        source->Play();
        Time::SetScale(0);  // sounds ignore the time scale
        int frames = 0;
        // The limit of 600 frames is what ends the looping case, which would otherwise play on for
        // good.
        while (source->IsPlaying() && frames < 600) {
            host.Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesPlaying, 1);
        source->Stop();
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, StoppingDisablingOrHidingEndsEverySoundOfTheSource) {
    source->Play();
    source->PlayOneShot(clip);
    Frame();
    source->Stop();
    EXPECT_THAT(Frame(), testing::ElementsAre("stop 1", "stop 2"));

    source->Play();
    Frame();
    source->Owner()->SetActive(false);
    // Only voice 3 is named, as voices 1 and 2 were already stopped above and are not stopped
    // twice.
    EXPECT_THAT(Frame(), testing::ElementsAre("stop 3"));
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->PlayOneShot(clip);
    EXPECT_THAT(Frame(), testing::IsEmpty()) << "an inactive source plays nothing";
}

TEST_F(AudioSourceTest, TheListenerScalesEverythingAndACopiedSourcePlaysOnItsOwn) {
    Audio::SetVolume(0.5f);
    Audio::SetMuted(true);
    // Muting sends a gain of 0 to the device but leaves the stored volume at 0.5, as the next
    // check shows.
    EXPECT_THAT(Frame(), testing::ElementsAre("listener 0.5", "listener 0"));
    EXPECT_EQ(Audio::Volume(), 0.5f);

    source->Play();
    Frame();
    Ref<AudioSource> copy = Copy(source->Owner())->Get<AudioSource>();
    EXPECT_FALSE(copy->IsPlaying());
    copy->SetVolume(0.25f);
    // If the copy had taken over the playing voice, its new volume would show up here as a change
    // to voice 1.
    EXPECT_THAT(Frame(), testing::IsEmpty());
}

}  // namespace
}  // namespace tests
