#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// A sum or product of counts worked out wide, stopped at the ends of the int range rather than wrapping: coins,
/// income and levels never turn into a debt or a negative level.
inline int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
