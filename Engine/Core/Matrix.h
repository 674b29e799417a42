#pragma once

#include "Engine/Core/Quaternion.h"

namespace engine {

/// 4 × 4, stored by columns; the identity by default.
struct Matrix {
    Vector4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then rotates, then moves.
    static Matrix Place(Vector3 position, Quaternion rotation = {}, Vector3 scale = {1, 1, 1});
    /// Both look along +z and map depth to -1..1. `fieldOfView` is vertical, in degrees.
    static Matrix Perspective(float fieldOfView, float aspect, float nearPlane, float farPlane);
    static Matrix Orthographic(Vector2 halfSize, float nearPlane, float farPlane);

    Matrix Inverse() const;

    constexpr Vector3 Axis(int i) const { return {columns[i].x, columns[i].y, columns[i].z}; }
    constexpr Vector3 Origin() const { return Axis(3); }
    constexpr Vector3 TransformVector(Vector3 v) const { return Axis(0) * v.x + Axis(1) * v.y + Axis(2) * v.z; }
    constexpr Vector3 TransformPoint(Vector3 p) const { return TransformVector(p) + Origin(); }
    constexpr bool operator==(const Matrix&) const = default;
};

constexpr Vector4 operator*(const Matrix& m, Vector4 v) {
    return m.columns[0] * v.x + m.columns[1] * v.y + m.columns[2] * v.z + m.columns[3] * v.w;
}

Matrix operator*(const Matrix& a, const Matrix& b);

}  // namespace engine
