#pragma once

#include <array>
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
    /// Whether the two share some area; rectangles that only touch do not.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
    }
    /// Whether `o` lies whole inside this one.
    constexpr bool Holds(const Rect& o) const {
        return o.x >= x && o.y >= y && o.x + o.width <= x + width && o.y + o.height <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;

    /// The rectangle from corner `low` to corner `high`.
    static constexpr Rect Between(Vector2 low, Vector2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    /// This one with `by` more on every side.
    constexpr Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    /// What the two both cover; where they do not overlap, a rectangle without area between them.
    constexpr Rect Intersection(const Rect& o) const {
        const Vector2 low = engine::Max(Min(), o.Min());
        return Between(low, engine::Max(low, engine::Min(Max(), o.Max())));
    }
    /// The smallest rectangle around this one, lying in the plane z = 0, after `matrix`.
    constexpr Rect Transformed(const Matrix& matrix) const {
        constexpr float kFar = std::numeric_limits<float>::max();
        Vector2 low{kFar, kFar}, high{-kFar, -kFar};
        for (const Vector2 corner : std::array{Min(), Max(), Vector2{x, y + height}, Vector2{x + width, y}}) {
            const Vector3 at = matrix.TransformPoint({corner.x, corner.y, 0});
            low = engine::Min(low, Vector2{at.x, at.y});
            high = engine::Max(high, Vector2{at.x, at.y});
        }
        return Between(low, high);
    }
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
    /// Its eight corners: bits 1, 2 and 4 of a corner's number pick the far side in x, y and z.
    constexpr std::array<Vector3, 8> Corners() const {
        std::array<Vector3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            corners[static_cast<std::size_t>(i)] = {i & 1 ? max.x : min.x, i & 2 ? max.y : min.y,
                                                    i & 4 ? max.z : min.z};
        }
        return corners;
    }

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
