/*
 * Implements vector arithmetic for interpolation, angles, projection and limited movement. Slerp,
 * UnSlerp and Rot split a vector into direction and length, treat the two separately and multiply
 * them together again. They share Turn, which relies on Perpendicular when the directions are
 * opposite. Nearly zero vectors have no direction, so most operations that divide by a length
 * handle them first.
 */
#include "Other/Tools/VectorColorQuaternion/V3Ops.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Quaternion.h"

using engine::Vector3;

namespace {

// Any unit vector perpendicular to `v`.
Vector3 Perpendicular(Vector3 v) {
    // Crossing with a nearly parallel axis would give almost zero, so a v close to the x axis uses
    // up instead. For v = (1, 0, 0) the result is (0, 0, 1).
    const Vector3 other = std::abs(v.x) < 0.9f ? engine::kRight : engine::kUp;
    return engine::Normalized(engine::Cross(v, other));
}

// The turn from one direction to the other, with a defined axis when they are opposite.
engine::Quaternion Turn(Vector3 from, Vector3 to) {
    // Both inputs must be unit length for this threshold to mean opposite. Opposite directions
    // have a zero cross product and so no axis of their own; any perpendicular one serves.
    if (engine::Dot(from, to) < -0.999999f) return engine::Quaternion::AngleAxis(180, Perpendicular(from));
    return engine::Quaternion::FromTo(from, to);
}

// Leaves t unlimited; Slerp clamps it beforehand and UnSlerp does not. From (2, 0, 0) to (0, 4, 0)
// at 0.5 the direction turns 45 degrees and the length becomes 3, about (2.12, 2.12, 0).
Vector3 Blend(Vector3 a, Vector3 b, float t) {
    const float lengthA = engine::Length(a), lengthB = engine::Length(b);
    // Without a direction to turn, a straight-line blend avoids dividing by almost zero.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return a + (b - a) * t;
    const Vector3 from = a / lengthA;
    const Vector3 direction = engine::Slerp({}, Turn(from, b / lengthB), t) * from;
    return direction * (lengthA + (lengthB - lengthA) * t);
}

}  // namespace

bool V3Ops::IsBet(Vector3 v, Vector3 a, Vector3 b) {
    for (int i = 0; i < 3; ++i) {
        if (v[i] < std::min(a[i], b[i]) || v[i] > std::max(a[i], b[i])) return false;
    }
    return true;
}

Vector3 V3Ops::Clamp(Vector3 v, Vector3 a, Vector3 b) {
    // The lower bound is tested first, so with a = 5 and b = 1 a component of 3 becomes 5, while 7
    // becomes 1.
    for (int i = 0; i < 3; ++i) v[i] = v[i] < a[i] ? a[i] : v[i] > b[i] ? b[i] : v[i];
    return v;
}

float V3Ops::Ang(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(engine::Dot(a, a) * engine::Dot(b, b));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine slightly past 1, where acos would return not-a-number.
    return engine::Degrees(std::acos(std::clamp(engine::Dot(a, b) / lengths, -1.0f, 1.0f)));
}

Vector3 V3Ops::ClampMag(Vector3 v, float d) {
    const float length = engine::Length(v);
    // For d of zero or more, a zero vector takes the second branch and is never divided. (3, 4, 0)
    // limited to 2 becomes (1.2, 1.6, 0).
    return length > d ? v / length * d : v;
}

Vector3 V3Ops::Cross(Vector3 a, Vector3 b) { return engine::Cross(a, b); }

float V3Ops::Dis(Vector3 a, Vector3 b) { return engine::Distance(a, b); }

float V3Ops::Dot(Vector3 lhs, Vector3 rhs) { return engine::Dot(lhs, rhs); }

Vector3 V3Ops::Lerp(Vector3 a, Vector3 b, float t) { return engine::Lerp(a, b, t); }

Vector3 V3Ops::UnLerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 V3Ops::DegLerp(float t, std::span<const Vector3> arr) {
    if (arr.empty()) return {};
    // Works on a copy because the passes below overwrite the points.
    std::vector<Vector3> points(arr.begin(), arr.end());
    while (points.size() > 1) {
        // Each pass blends neighbours and leaves one point fewer. Going upward is what makes it
        // work in place, as points[i] is still unblended when read. Values 0, 10, 0 at t = 0.5
        // become 5, 5 and then 5.
        for (std::size_t i = 1; i < points.size(); ++i) points[i - 1] = Lerp(points[i - 1], points[i], t);
        points.pop_back();
    }
    return points[0];
}

float V3Ops::Mag(Vector3 v) { return engine::Length(v); }

Vector3 V3Ops::Max(Vector3 a, Vector3 b) { return engine::Max(a, b); }

Vector3 V3Ops::Min(Vector3 a, Vector3 b) { return engine::Min(a, b); }

void V3Ops::LisMinMax(std::span<const Vector3> lis, Vector3& min, Vector3& max) {
    if (lis.empty()) return;
    constexpr float kFar = std::numeric_limits<float>::infinity();
    // The incoming values are discarded; inverted infinities let the first point set both bounds.
    min = {kFar, kFar, kFar};
    max = -min;
    for (Vector3 point : lis) {
        min = engine::Min(min, point);
        max = engine::Max(max, point);
    }
}

Vector3 V3Ops::Move(Vector3 a, Vector3 b, float d) {
    const Vector3 delta = b - a;
    const float squared = engine::Dot(delta, delta);
    // Squaring loses the sign of d, so d >= 0 is checked to stop a negative step from snapping to
    // b. The zero test prevents a division by zero below.
    if (squared == 0 || (d >= 0 && squared <= d * d)) return b;
    return a + delta / std::sqrt(squared) * d;
}

Vector3 V3Ops::Nor(Vector3 v) { return engine::Normalized(v); }

void V3Ops::OrthoNor(Vector3& nor, Vector3& tangent) {
    nor = Nor(nor);
    if (nor == Vector3{}) nor = engine::kForward;
    // Removing the part along nor leaves the perpendicular rest, which is correct only because nor
    // is already unit length. A tangent parallel to nor leaves nothing and gets a substitute.
    tangent = Nor(tangent - nor * engine::Dot(tangent, nor));
    if (tangent == Vector3{}) tangent = Perpendicular(nor);
}

void V3Ops::OrthoNor(Vector3& nor, Vector3& tangent, Vector3& binor) {
    OrthoNor(nor, tangent);
    // Needs the finished nor and tangent. The given binor keeps its own side, so the three may
    // form either handedness.
    binor = Nor(binor - nor * engine::Dot(binor, nor) - tangent * engine::Dot(binor, tangent));
    if (binor == Vector3{}) binor = engine::Cross(nor, tangent);
}

Vector3 V3Ops::Project(Vector3 v, Vector3 onNor) {
    const float squared = engine::Dot(onNor, onNor);
    if (squared < std::numeric_limits<float>::denorm_min()) return {};
    // Dividing by the squared length lets onNor have any length: (3, 4, 0) onto (2, 0, 0) is 6 / 4
    // times it, or (3, 0, 0).
    return onNor * (engine::Dot(v, onNor) / squared);
}

Vector3 V3Ops::ProjectOnPlane(Vector3 v, Vector3 plnNor) {
    const float squared = engine::Dot(plnNor, plnNor);
    if (squared < std::numeric_limits<float>::denorm_min()) return v;
    return v - plnNor * (engine::Dot(v, plnNor) / squared);
}

// Expects a unit inNor, as nothing here divides by its length.
Vector3 V3Ops::Reflect(Vector3 inDir, Vector3 inNor) { return inDir - inNor * (2 * engine::Dot(inDir, inNor)); }

Vector3 V3Ops::Rot(Vector3 a, Vector3 b, float maxRadD, float maxMagD) {
    const float lengthA = engine::Length(a), lengthB = engine::Length(b);
    if (lengthA < 1e-6f || lengthB < 1e-6f) return engine::MoveTowards(a, b, maxMagD);
    const Vector3 from = a / lengthA;
    const engine::Quaternion turn = engine::RotateTowards({}, Turn(from, b / lengthB), engine::Degrees(maxRadD));
    // The signed length change, limited to maxMagD: from length 2 toward 5 with a limit of 1, the
    // result has length 3.
    const float step = std::abs(lengthB - lengthA) <= maxMagD ? lengthB - lengthA
                       : lengthB > lengthA                    ? maxMagD
                                                              : -maxMagD;
    return turn * from * (lengthA + step);
}

float V3Ops::SignAng(Vector3 a, Vector3 b, Vector3 axis) {
    const float angle = Ang(a, b);
    // Parallel vectors have a zero cross product and keep the positive sign. From x to y is 90
    // about +z and -90 about -z.
    return engine::Dot(axis, engine::Cross(a, b)) < 0 ? -angle : angle;
}

Vector3 V3Ops::Slerp(Vector3 a, Vector3 b, float t) { return Blend(a, b, engine::Clamp01(t)); }

Vector3 V3Ops::UnSlerp(Vector3 a, Vector3 b, float t) { return Blend(a, b, t); }

Vector3 V3Ops::Mul(std::span<const Vector3> arr) {
    if (arr.empty()) return {};
    Vector3 product = arr[0];
    for (Vector3 point : arr.subspan(1)) product = product * point;
    return product;
}
