#pragma once

#include "Engine/Core/Vector.h"

namespace engine {

/// A rotation; the identity by default. Angles are in degrees, and a positive turn about y takes +z towards +x.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    /// Turns about z, then x, then y.
    static Quaternion Euler(Vector3 angles);
    static Quaternion Euler(float x, float y, float z) { return Euler({x, y, z}); }
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Takes +z to `forward`. The identity when `forward` is zero.
    static Quaternion Look(Vector3 forward, Vector3 up = kUp);
    static Quaternion FromTo(Vector3 from, Vector3 to);

    /// Each in [0, 360).
    Vector3 EulerAngles() const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    constexpr bool operator==(const Quaternion&) const = default;
};

/// `b` first, then `a`.
Quaternion operator*(Quaternion a, Quaternion b);

constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 axis{q.x, q.y, q.z};
    const Vector3 twice = Cross(axis, v) * 2;
    return v + twice * q.w + Cross(axis, twice);
}

float Dot(Quaternion a, Quaternion b);
Quaternion Normalized(Quaternion q);
/// The shortest turn between the two, 0..180.
float Angle(Quaternion a, Quaternion b);
/// Normalised linear blend along the shorter way; `t` is clamped to 0..1.
Quaternion Lerp(Quaternion from, Quaternion to, float t);
/// Blend at a steady angular speed along the shorter way; `t` is not clamped.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle);

}  // namespace engine
