/*
 * Builds, blends and measures rotations, mostly through GLM. Euler and EulerAngles must agree on
 * one order of turns. As q and -q are the same rotation, Angle and the blends have to pick the
 * shorter way between two values.
 */
#include "Engine/Core/Quaternion.h"

#include <algorithm>

#include "Engine/Core/Glm.h"

namespace engine {
namespace {

float PositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Rounding noise just below zero would otherwise read as a full turn.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

}  // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    axis = Normalized(axis);
    if (angle == 0 || axis == Vector3{}) return {};
    return FromGlm(glm::angleAxis(Radians(angle), ToGlm(axis)));
}

Quaternion Quaternion::Look(Vector3 forward, Vector3 up) {
    forward = Normalized(forward);
    if (forward == Vector3{}) return {};
    const Vector3 right = Normalized(Cross(up, forward));
    // A forward parallel to up leaves no right vector, so up is ignored and the shortest turn is
    // used.
    if (right == Vector3{}) return FromTo(kForward, forward);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward))));
}

Quaternion Quaternion::FromTo(Vector3 from, Vector3 to) {
    from = Normalized(from);
    to = Normalized(to);
    if (from == Vector3{} || to == Vector3{}) return {};
    return FromGlm(glm::quat(ToGlm(from), ToGlm(to)));
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // Column 2 is where +z ends up, and level is its horizontal length, zero when looking straight
    // up or down. Looking down by 30 degrees gives y = -0.5 and a pitch of 30.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = PositiveDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn; it is reported as yaw.
    if (level < 1e-5) return {pitch, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2].x, m[2].z)), PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quaternion operator*(Quaternion a, Quaternion b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

float Dot(Quaternion a, Quaternion b) { return glm::dot(ToGlm(a), ToGlm(b)); }

Quaternion Normalized(Quaternion q) { return FromGlm(glm::normalize(ToGlm(q))); }

float Angle(Quaternion a, Quaternion b) {
    const Quaternion turn = a.Inverse() * b;
    // A turn of 270 degrees has w = -0.71 and a vector part 0.71 long; the absolute value makes
    // that 90.
    return Degrees(2 * std::atan2(Length(Vector3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quaternion Lerp(Quaternion from, Quaternion to, float t) {
    const glm::quat nearer = Dot(from, to) < 0 ? -ToGlm(to) : ToGlm(to);
    // A linear blend of unit quaternions is shorter than one, hence the normalising.
    return Normalized(FromGlm(glm::lerp(ToGlm(from), nearer, Clamp01(t))));
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) {
    return Normalized(FromGlm(glm::slerp(ToGlm(from), ToGlm(to), t)));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxAngle) {
    const float angle = Angle(from, to);
    // Equal rotations with a negative maxAngle would otherwise divide by zero. With 90 degrees to
    // go and a limit of 30, the blend is 1/3.
    return angle == 0 || angle <= maxAngle ? to : Slerp(from, to, maxAngle / angle);
}

}  // namespace engine
