#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Core/Service.h"

namespace engine {

/// Vibration, as the host's rumble motors play it: each frame hands its host the pulses that begin then. Pulses keep
/// real time, so a pause or time scale 0 does not hold a pattern back.
class Haptics : public Service<Haptics> {
public:
    static void Vibrate(std::int64_t milliseconds);
    /// Durations in milliseconds that alternate pause and pulse, beginning with a pause; played once. A later
    /// `Vibrate` or `Cancel` drops what is left of it.
    static void Vibrate(std::span<const std::int64_t> pattern);
    static void Cancel();

    /// Forgets the last frame's pulses and hands out those of the pattern that are now due. `now` is in real seconds.
    void BeginFrame(double now);
    std::span<const int> Pulses() const { return pulses_; }

private:
    struct Scheduled {
        double start;
        int milliseconds;
    };

    void Pulse(std::int64_t milliseconds);

    std::vector<int> pulses_;
    /// The rest of the pattern, by rising start.
    std::vector<Scheduled> pattern_;
    double now_ = 0;
};

}  // namespace engine
