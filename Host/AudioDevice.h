#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Engine/Audio/SoundRequest.h"

namespace host {

/// The speakers. Once a frame, after `Runtime::Frame`, hand it `Runtime::Sounds()`:
///
///     audio.Play(runtime.Sounds());
///
/// It mixes every sound that plays and limits the sum, so that many loud sounds at once do not clip; when more
/// play than it has voices for, the oldest sound that does not loop gives way. Without a sound device (no card, a
/// server, `ALSOFT_DRIVERS=null`) it logs one warning and stays silent: every call still works and nothing waits.
/// A clip is copied to the device at its first use and again after `AudioClip::MarkChanged`.
class AudioDevice {
public:
    /// The output of that name, or the system's default one when the name is empty.
    explicit AudioDevice(std::string_view deviceName = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// A device that mixes into memory rather than to speakers, `rate` frames a second, for tests and recordings.
    static std::unique_ptr<AudioDevice> Offline(int rate);

    void Play(std::span<const engine::SoundRequest> requests);
    /// Offline only: the next `frames` frames of the mix, two interleaved channels from -1 to 1. Empty otherwise.
    std::vector<float> Render(int frames);

    /// True when there is no device, so nothing is heard.
    bool IsSilent() const;
    /// The sounds that hold a voice now, looped ones included.
    int PlayingCount() const;

private:
    struct Impl;
    explicit AudioDevice(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> impl_;
};

}  // namespace host
