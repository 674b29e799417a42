#pragma once

#include "Engine/Core/Quaternion.h"

/// Rotations, in degrees. Euler angles turn about z, then x, then y, and read back each in [0, 360).
namespace Q {

using engine::Quaternion;
using engine::Vector3;

inline constexpr Quaternion O{0, 0, 0, 1};

Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 euler);
Quaternion AngAxis(float angle, Vector3 axis);
/// Exactly 0 for rotations whose dot product exceeds 0.999999.
float Ang(Quaternion a, Quaternion b);
float Dot(Quaternion a, Quaternion b);
Quaternion FromToRot(Vector3 fromDir, Vector3 toDir);
Quaternion Inv(Quaternion rot);
/// Normalised linear blends along the shorter way; `Lerp` clamps `t` to 0..1, `UnLerp` does not.
Quaternion Lerp(Quaternion a, Quaternion b, float t);
Quaternion UnLerp(Quaternion a, Quaternion b, float t);
/// Takes +z to `fwd`, with the up axis as near `up` as it can be; the identity for a zero `fwd`.
Quaternion LookRot(Vector3 fwd, Vector3 up = engine::kUp);
Quaternion Nor(Quaternion q);
/// `a` turned toward `b` by at most `d` degrees.
Quaternion Rot(Quaternion a, Quaternion b, float d);
/// `Slerp` clamps `t` to 0..1, `UnSlerp` does not.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion UnSlerp(Quaternion a, Quaternion b, float t);

}  // namespace Q
