#pragma once

#include <cstdint>

#include "Engine/Audio/AudioClip.h"

namespace engine {

/// One thing a frame asks of the sound device. A host applies a frame's requests in order.
struct SoundRequest {
    enum class Kind {
        /// Begin playing `clip` as the sound `voice`.
        Start,
        /// Give the sound `voice` a new `gain` and `pitch`; it may have ended already.
        Change,
        /// End the sound `voice` now; it may have ended already.
        Stop,
        /// Set the gain of everything, including what plays already. `voice` is 0.
        Listener,
    };

    Kind kind = Kind::Start;
    /// Names one sound for the runtime's lifetime; never reused.
    std::uint32_t voice = 0;
    /// `Start` only; never empty there.
    AudioClipPtr clip;
    /// `Start` only: play again from the beginning at the end, until stopped.
    bool loop = false;
    /// Linear, 0 to 1. Zero is silent but still plays, so the sound goes on in time.
    float gain = 1;
    /// Playback speed, above 0; 2 is an octave up and takes half as long.
    float pitch = 1;
};

}  // namespace engine
