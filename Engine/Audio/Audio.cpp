/*
 * Turns calls on the audio service into a list of requests that EndFrame hands out; nothing sounds
 * at the moment of the call.
 */
#include "Engine/Audio/Audio.h"

#include <algorithm>

namespace engine {

void Audio::SetVolume(float volume) {
    Current().volume_ = std::clamp(volume, 0.0f, 1.0f);
    Current().SendListener();
}

void Audio::SetMuted(bool muted) {
    Current().muted_ = muted;
    Current().SendListener();
}

void Audio::SendListener() {
    // Muting sends gain 0 but leaves volume_ alone, so unmuting at 0.4 sends 0.4 again.
    requests_.push_back({.kind = SoundRequest::Kind::Listener, .gain = muted_ ? 0 : volume_});
}

std::uint32_t Audio::Start(AudioClipPtr clip, bool loop, float gain, float pitch) {
    // Counting up first makes 1 the first voice and leaves 0 to mean no sound, as AudioSource
    // tests it.
    const std::uint32_t voice = ++lastVoice_;
    requests_.push_back({.kind = SoundRequest::Kind::Start,
                         .voice = voice,
                         .clip = std::move(clip),
                         .loop = loop,
                         .gain = gain,
                         .pitch = pitch});
    return voice;
}

void Audio::Change(std::uint32_t voice, float gain, float pitch) {
    requests_.push_back({.kind = SoundRequest::Kind::Change, .voice = voice, .gain = gain, .pitch = pitch});
}

void Audio::Stop(std::uint32_t voice) { requests_.push_back({.kind = SoundRequest::Kind::Stop, .voice = voice}); }

}  // namespace engine
