#pragma once

#include <span>
#include <vector>

#include "Engine/Audio/SoundRequest.h"
#include "Engine/Core/Service.h"

namespace engine {

/// The listener, and the list of sound requests that a frame hands its host. Sounds run in real time: neither the
/// time scale nor a pause slows them.
class Audio : public Service<Audio> {
public:
    /// Scales everything that is heard, from 0 to 1; 1 at first.
    static void SetVolume(float volume);
    static float Volume() { return Current().volume_; }
    /// Silences everything without forgetting the volume.
    static void SetMuted(bool muted);
    static bool IsMuted() { return Current().muted_; }

    /// Hands out what was asked since the last frame ended, and begins a new list.
    void EndFrame() {
        delivered_ = std::move(requests_);
        requests_.clear();
    }
    /// What the last frame handed out.
    std::span<const SoundRequest> Requests() const { return delivered_; }

    /// The new sound's voice.
    std::uint32_t Start(AudioClipPtr clip, bool loop, float gain, float pitch);
    void Change(std::uint32_t voice, float gain, float pitch);
    void Stop(std::uint32_t voice);

private:
    void SendListener();

    std::vector<SoundRequest> requests_;
    std::vector<SoundRequest> delivered_;
    std::uint32_t lastVoice_ = 0;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace engine
