/*
 * Collects vibration pulses and hands them out once a frame. Single pulses go straight to pulses_,
 * while a pattern waits in pattern_ until ReleaseDue finds its pulses due.
 */
#include "Engine/Audio/Haptics.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Time.h"

namespace engine {

void Haptics::Vibrate(std::int64_t milliseconds) {
    Haptics& h = Current();
    h.pattern_.clear();
    h.Pulse(milliseconds);
}

void Haptics::Vibrate(std::span<const std::int64_t> pattern) {
    Haptics& h = Current();
    h.pattern_.clear();
    double start = Time::RealNow();
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const double seconds = static_cast<double>(std::max<std::int64_t>(pattern[i], 0)) / 1000;
        // Odd entries are pulses, even ones pauses: {0, 100, 200, 50} pulses for 100 at once and
        // for 50 after 300 milliseconds.
        if (i % 2 == 1) {
            const auto clamped = std::min<std::int64_t>(pattern[i], std::numeric_limits<int>::max());
            h.pattern_.push_back({start, static_cast<int>(clamped)});
        }
        start += seconds;
    }
    // Lets a pulse without a pause before it go out with this frame.
    h.ReleaseDue(Time::RealNow());
}

void Haptics::Cancel() { Current().pattern_.clear(); }

void Haptics::EndFrame(double now) {
    ReleaseDue(now);
    delivered_ = std::move(pulses_);
    pulses_.clear();
}

void Haptics::ReleaseDue(double now) {
    // Rising starts mean that everything before the first later pulse is due.
    auto due = std::ranges::find_if(pattern_, [&](const Scheduled& pulse) { return pulse.start > now; });
    for (auto pulse = pattern_.begin(); pulse != due; ++pulse) Pulse(pulse->milliseconds);
    pattern_.erase(pattern_.begin(), due);
}

void Haptics::Pulse(std::int64_t milliseconds) {
    if (milliseconds <= 0) return;
    pulses_.push_back(static_cast<int>(std::min<std::int64_t>(milliseconds, std::numeric_limits<int>::max())));
}

}  // namespace engine
