#pragma once

#include <cstdint>

#include "Engine/Core/Vector.h"

namespace engine {

/// Display (sRGB) channels, nominally 0..1, not premultiplied. Has the arithmetic of the vectors.
struct Color {
    using Scalar = float;
    static constexpr int kSize = 4;
    float r = 0, g = 0, b = 0, a = 0;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)} / 255;
    }
    /// Opaque, from 0xRRGGBB.
    static constexpr Color FromHex(int rgb) { return FromBytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255); }
    /// Opaque; all three in 0..1.
    static Color FromHsv(float hue, float saturation, float value);

    /// Hue, saturation and value, each in 0..1.
    Vector3 ToHsv() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr float& operator[](int i) { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr float operator[](int i) const { return i == 0 ? r : i == 1 ? g : i == 2 ? b : a; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};

/// A colour as textures and vertices store it.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    /// Clamps each channel.
    static constexpr Color32 From(Color color) {
        // Adding a half rounds, as the value is never negative; std::lround is not constexpr.
        const auto byte = [](float channel) {
            return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f);  // NOLINT(bugprone-incorrect-roundings)
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    constexpr Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
