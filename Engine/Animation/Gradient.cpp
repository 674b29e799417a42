/*
 * Keeps colour keys sorted by time and blends between the two around a given time.
 */
#include "Engine/Animation/Gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) { std::ranges::stable_sort(keys_, {}, &Key::first); }

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return kWhite;
    if (time <= keys_.front().first) return keys_.front().second;
    if (time >= keys_.back().first) return keys_.back().second;
    // Time lies strictly between the first and last key here, so both neighbours exist and endTime
    // exceeds startTime.
    const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::first);
    const auto& [startTime, start] = *(next - 1);
    const auto& [endTime, end] = *next;
    return Lerp(start, end, (time - startTime) / (endTime - startTime));
}

}  // namespace engine
