#pragma once

#include <limits>

#include "Engine/Core/Matrix.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return Min() + Size() / 2; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty by default.
struct Bounds {
    static constexpr float kFar = std::numeric_limits<float>::max();
    Vector3 min{kFar, kFar, kFar};
    Vector3 max{-kFar, -kFar, -kFar};

    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vector3 Center() const { return (min + max) / 2; }
    constexpr Vector3 Size() const { return max - min; }
    constexpr void Include(Vector3 point) { Include(Bounds{point, point}); }
    constexpr void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }

    /// The smallest box around this one after `matrix`.
    constexpr Bounds Transformed(const Matrix& matrix) const {
        if (IsEmpty()) return {};
        Vector3 reach;
        for (int i = 0; i < 3; ++i) reach += Max(matrix.Axis(i), -matrix.Axis(i)) * (Size()[i] / 2);
        const Vector3 center = matrix.TransformPoint(Center());
        return {center - reach, center + reach};
    }
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

}  // namespace engine
