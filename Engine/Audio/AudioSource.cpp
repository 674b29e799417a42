/*
 * Plays clips by sending requests to the audio service and keeping a Voice for each sound. No word
 * comes back when a sound ends, so its end is reckoned in real time from length and pitch;
 * IsPlaying and Forget rely on that. Each setter stores its value first and then has Adjust pass
 * it on.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <limits>

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 3;

}  // namespace

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    Adjust(pitch_);
}

void AudioSource::SetPitch(float pitch) {
    // Adjust needs the old pitch to rescale the time each sound has left.
    const float old = pitch_;
    pitch_ = std::clamp(pitch, kLowestPitch, kHighestPitch);
    Adjust(old);
}

void AudioSource::SetMuted(bool muted) {
    muted_ = muted;
    Adjust(pitch_);
}

void AudioSource::Play() {
    if (!clip) return;
    if (!IsRunning()) {
        Log::Warning("An audio source on ", ToText(Owner()), " cannot play while it is disabled or inactive");
        return;
    }
    State& s = state_.value;
    // Stop goes before Start in the list, and stopping a voice that has already ended is allowed.
    if (s.main.id) Audio::Current().Stop(s.main.id);
    s.main = Start(clip, loop, 1);
}

void AudioSource::PlayOneShot(AudioClipPtr shot, float volumeScale) {
    if (!shot) return;
    if (!IsRunning()) {
        Log::Warning("An audio source on ", ToText(Owner()), " cannot play while it is disabled or inactive");
        return;
    }
    // Clearing out ended shots here keeps the list from growing with each one played.
    Forget();
    state_.value.shots.push_back(Start(std::move(shot), false, std::max(volumeScale, 0.0f)));
}

void AudioSource::Stop() {
    State& s = state_.value;
    // OnDisable also comes through here, and without the service there is nobody to tell.
    if (!Audio::Exists()) return;
    Forget();
    if (s.main.id) Audio::Current().Stop(s.main.id);
    for (const Voice& shot : s.shots) Audio::Current().Stop(shot.id);
    s = {};
}

bool AudioSource::IsPlaying() const { return state_.value.main.id && state_.value.main.end > Time::RealNow(); }

AudioSource::Voice AudioSource::Start(AudioClipPtr played, bool looped, float scale) {
    // Must be read before `played` is moved away below. The pitch clamp keeps the divisor above 0.
    const double length = played->Length() / pitch_;
    const double end = looped ? std::numeric_limits<double>::infinity() : Time::RealNow() + length;
    const std::uint32_t id = Audio::Current().Start(std::move(played), looped, Gain(scale), pitch_);
    return {id, end, scale};
}

void AudioSource::Adjust(float oldPitch) {
    if (!Audio::Exists()) return;
    Forget();
    const double now = Time::RealNow();
    auto adjust = [&](Voice& voice) {
        // What is left of a sound takes longer at a lower pitch.
        if (oldPitch != pitch_) voice.end = now + (voice.end - now) * oldPitch / pitch_;
        Audio::Current().Change(voice.id, Gain(voice.scale), pitch_);
    };
    State& s = state_.value;
    if (s.main.id) adjust(s.main);
    for (Voice& shot : s.shots) adjust(shot);
}

void AudioSource::Forget() {
    State& s = state_.value;
    const double now = Time::RealNow();
    std::erase_if(s.shots, [&](const Voice& shot) { return shot.end <= now; });
    if (s.main.id && s.main.end <= now) s.main = {};
}

}  // namespace engine
