/*
 * Converts colours between HSV and RGB, counting hue in sixths of a turn with red at 0, green at 2
 * and blue at 4.
 */
#include "Engine/Core/Color.h"

#include <algorithm>

namespace engine {

Color Color::FromHsv(float hue, float saturation, float value) {
    const float sixths = (hue - std::floor(hue)) * 6;
    // A hue of 1/3 makes sixths 2, so k is 1 for red, 5 for green and 3 for blue, and only green
    // keeps the full value.
    const auto channel = [&](float shift) {
        const float k = std::fmod(shift + sixths, 6.0f);
        return value * (1 - saturation * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), 1};
}

Vector3 Color::ToHsv() const {
    const float most = std::max({r, g, b});
    const float spread = most - std::min({r, g, b});
    if (spread == 0 || most == 0) return {0, 0, most};
    const float sixths = most == r ? (g - b) / spread : most == g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
    // The colour (1, 0, 0.5) gives -0.5 sixths, which wraps to 5.5.
    return {(sixths < 0 ? sixths + 6 : sixths) / 6, spread / most, most};
}

}  // namespace engine
