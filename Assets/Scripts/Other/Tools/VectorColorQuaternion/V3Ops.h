#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Vector.h"

/// The hand-written operations of `V3` (Vector3.h), which adds the generated constants and per-axis setters. Call
/// them through `V3`. Angles are in degrees except the radians of `Rot`.
struct V3Ops {
    using Vector3 = engine::Vector3;

    /// Every component between those of `a` and `b`, in either order, ends included.
    static bool IsBet(Vector3 v, Vector3 a, Vector3 b);
    /// `a` is the lower bound on every axis: the two are not reordered.
    static Vector3 Clamp(Vector3 v, Vector3 a, Vector3 b);
    /// Unsigned, 0..180; 0 when either is (nearly) zero.
    static float Ang(Vector3 a, Vector3 b);
    static Vector3 ClampMag(Vector3 v, float d);
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Dis(Vector3 a, Vector3 b);
    static float Dot(Vector3 lhs, Vector3 rhs);
    /// `t` is clamped to 0..1.
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    static Vector3 UnLerp(Vector3 a, Vector3 b, float t);
    /// The point at `t` (clamped) of the Bézier curve of the control points `arr`; zero for no points.
    static Vector3 DegLerp(float t, std::span<const Vector3> arr);
    static float Mag(Vector3 v);
    static Vector3 Max(Vector3 a, Vector3 b);
    static Vector3 Min(Vector3 a, Vector3 b);
    /// Widens `min` and `max` to every point; an empty list leaves them alone.
    static void LisMinMax(std::span<const Vector3> lis, Vector3& min, Vector3& max);
    /// Exactly `b` once it is within `d`; a negative `d` moves away.
    static Vector3 Move(Vector3 a, Vector3 b, float d);
    /// Zero for a vector of length 1e-5 or less.
    static Vector3 Nor(Vector3 v);
    /// Normalises `nor`, then makes `tangent` (and `binor`) unit length and perpendicular to the ones before.
    static void OrthoNor(Vector3& nor, Vector3& tangent);
    static void OrthoNor(Vector3& nor, Vector3& tangent, Vector3& binor);
    static Vector3 Project(Vector3 v, Vector3 onNor);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 plnNor);
    static Vector3 Reflect(Vector3 inDir, Vector3 inNor);
    /// Turns the direction of `a` toward that of `b` by at most `maxRadD` radians, and moves its length toward that
    /// of `b` by at most `maxMagD`.
    static Vector3 Rot(Vector3 a, Vector3 b, float maxRadD, float maxMagD);
    /// `Ang`, negative when `axis` and a × b point apart.
    static float SignAng(Vector3 a, Vector3 b, Vector3 axis);
    /// Turns the direction and blends the length; `t` is clamped to 0..1.
    static Vector3 Slerp(Vector3 a, Vector3 b, float t);
    static Vector3 UnSlerp(Vector3 a, Vector3 b, float t);
    /// The component-wise product of all points; zero (not one) for no points.
    static Vector3 Mul(std::span<const Vector3> arr);
};
