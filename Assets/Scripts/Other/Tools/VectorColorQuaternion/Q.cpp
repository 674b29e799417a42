/*
 * Gives short names to the engine's quaternion operations, mostly by forwarding the call
 * unchanged. Ang and UnLerp do their own arithmetic, and Slerp limits t before handing over.
 * Nothing is stored between calls and arguments are taken by value.
 */
#include "Other/Tools/VectorColorQuaternion/Q.h"

#include <algorithm>
#include <cmath>

namespace Q {

Quaternion Euler(float x, float y, float z) { return Quaternion::Euler(x, y, z); }

Quaternion Euler(Vector3 euler) { return Quaternion::Euler(euler); }

Quaternion AngAxis(float angle, Vector3 axis) { return Quaternion::AngleAxis(angle, axis); }

float Ang(Quaternion a, Quaternion b) {
    const float dot = engine::Dot(a, b);
    // The absolute value is needed because q and -q are the same rotation. A dot of 0.7071 gives 2
    // * 0.7854 radians, about 90 degrees. The min keeps rounding past 1 from making acos return
    // not-a-number.
    return dot > 0.999999f ? 0 : 2 * std::acos(std::min(std::abs(dot), 1.0f)) * 57.29578f;
}

float Dot(Quaternion a, Quaternion b) { return engine::Dot(a, b); }

Quaternion FromToRot(Vector3 fromDir, Vector3 toDir) { return Quaternion::FromTo(fromDir, toDir); }

Quaternion Inv(Quaternion rot) { return rot.Inverse(); }

Quaternion Lerp(Quaternion a, Quaternion b, float t) { return engine::Lerp(a, b, t); }

Quaternion UnLerp(Quaternion a, Quaternion b, float t) {
    // Flipping b when the dot is negative keeps the blend on the shorter way.
    const float sign = engine::Dot(a, b) < 0 ? -1.0f : 1.0f;
    return engine::Normalized(Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                                         a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t});
}

Quaternion LookRot(Vector3 fwd, Vector3 up) { return Quaternion::Look(fwd, up); }

Quaternion Nor(Quaternion q) { return engine::Normalized(q); }

Quaternion Rot(Quaternion a, Quaternion b, float d) { return engine::RotateTowards(a, b, d); }

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return engine::Slerp(a, b, std::clamp(t, 0.0f, 1.0f)); }

Quaternion UnSlerp(Quaternion a, Quaternion b, float t) { return engine::Slerp(a, b, t); }

}  // namespace Q
