#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Service.h"

namespace engine {

/// Vibration, as the host's rumble motors play it: each frame hands its host the pulses that begin in it. Patterns
/// keep real time, so a pause or time scale 0 does not hold them back.
class Haptics : public Service<Haptics> {
public:
    static void Vibrate(std::int64_t milliseconds);
    /// Durations in milliseconds that alternate pause and pulse, beginning with a pause; played once. A later
    /// `Vibrate` or `Cancel` drops what is left of it.
    static void Vibrate(std::span<const std::int64_t> pattern);
    static void Cancel();

    /// Hands out the pulses asked for since the last frame ended, with those of the pattern that are due by `now`,
    /// in real seconds.
    void EndFrame(double now);
    /// What the last frame handed out, in milliseconds.
    std::span<const int> Pulses() const { return delivered_; }

private:
    struct Scheduled {
        double start;
        int milliseconds;
    };

    void Pulse(std::int64_t milliseconds);
    void ReleaseDue(double now);

    std::vector<int> pulses_;
    std::vector<int> delivered_;
    /// The rest of the pattern, by rising start.
    std::vector<Scheduled> pattern_;
};

}  // namespace engine
