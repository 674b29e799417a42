#pragma once

#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Plays clips on its object: one clip of its own, started by `Play`, and any number of one-shots on top. Volume,
/// pitch and mute act at once on everything it plays, one-shots included. It plays only while running; disabling
/// it or deactivating its object stops its sounds. Sounds are not placed in space.
class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(AudioClipPtr clip) : clip(std::move(clip)) {}

    /// What `Play` starts; may be empty.
    AudioClipPtr clip;
    /// Read by `Play`: the clip starts again at its end until `Stop`.
    bool loop = false;

    /// 0 to 1; values outside are clamped.
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    /// Playback speed, 1 as recorded; clamped to 0.01 .. 3, since the device plays nothing backwards.
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool IsMuted() const { return muted_; }
    void SetMuted(bool muted);

    /// Starts `clip` from the beginning, ending the one that `Play` started before. Without a clip it does nothing.
    void Play();
    /// Plays `shot` once, beside whatever plays already, at `volumeScale` times the volume.
    void PlayOneShot(AudioClipPtr shot, float volumeScale = 1);
    /// Ends every sound of this source.
    void Stop();
    /// Whether the clip that `Play` started still sounds; one-shots do not count. A muted clip still plays.
    bool IsPlaying() const;

    void OnDisable() override { Stop(); }

private:
    struct Voice {
        std::uint32_t id = 0;
        /// Real seconds; infinite for a looped clip.
        double end = 0;
        float scale = 1;
    };

    float Gain(float scale) const { return muted_ ? 0 : volume_ * scale; }
    Voice Start(AudioClipPtr played, bool looped, float scale);
    /// Tells the device of a new volume, pitch or mute.
    void Adjust(float oldPitch);
    void Forget();

    float volume_ = 1;
    float pitch_ = 1;
    bool muted_ = false;

    struct State {
        Voice main;
        std::vector<Voice> shots;
    };
    Transient<State> state_;
};

}  // namespace engine
