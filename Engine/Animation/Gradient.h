#pragma once

#include <utility>
#include <vector>

#include "Engine/Core/Color.h"

namespace engine {

/// Colours at times 0..1, blended linearly between; before the first and after the last key it holds their colour.
/// An empty gradient is white.
class Gradient {
public:
    using Key = std::pair<float, Color>;

    Gradient() = default;
    /// In any order.
    Gradient(std::vector<Key> keys);
    /// From one colour at 0 to another at 1.
    static Gradient Between(Color start, Color end) { return Gradient({{0, start}, {1, end}}); }

    Color Evaluate(float time) const;
    bool IsEmpty() const { return keys_.empty(); }
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

}  // namespace engine
