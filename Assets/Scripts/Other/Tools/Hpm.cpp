/*
 * Solves flight under constant gravity in closed form: a position from a launch velocity, and a
 * launch velocity from a target plus either an apex height or an angle. Both solvers add the time
 * up to the apex and the time down from it to the target. The short overloads call the full ones
 * and drop the extra results.
 */
#include "Other/Tools/Hpm.h"

#include <cmath>

#include "Other/Tools/VectorColorQuaternion/Q.h"
#include "Other/Tools/VectorColorQuaternion/Vector3.h"

namespace Hpm {
namespace {

float G() { return gravity().y; }

}  // namespace

using engine::Vector3;

Vector3 Pnt(Vector3 a, Vector3 v0, float time) {
    return {a.x + v0.x * time, a.y + v0.y * time + G() * time * time / 2, a.z + v0.z * time};
}

std::vector<Vector3> Pnts(Vector3 a, Vector3 v0, float time, int n) {
    std::vector<Vector3> points{a};
    // With `n` of 0 or less the loop never runs, so nothing divides by 0.
    for (int i = 1; i <= n; ++i) points.push_back(Pnt(a, v0, static_cast<float>(i) * time / static_cast<float>(n)));
    return points;
}

Vector3 H(Vector3 a, Vector3 b, float h, float& time, float& ang) {
    const float g = G();
    // With g = -9.81, h = 4.905 and a target level with the start, each root gives 1 second, 2 in
    // total.
    time = std::sqrt(-2 * h / g) + std::sqrt(2 * (b.y - a.y - h) / g);
    const float up = std::sqrt(-2 * g * h);
    const Vector3 v{(b.x - a.x) / time, g < 0 ? up : -up, (b.z - a.z) / time};
    ang = V3::Ang(v, {v.x, 0, v.z});
    return v;
}

Vector3 H(Vector3 a, Vector3 b, float h) {
    float time = 0, ang = 0;
    return H(a, b, h, time, ang);
}

Vector3 Ang(Vector3 a, Vector3 b, float ang, float& time, float& h) {
    const float g = G();
    const Vector3 a0{a.x, 0, a.z}, b0{b.x, 0, b.z};
    const float d = V3::Dis(a0, b0);
    const float k = std::tan(ang * 0.017453292f);
    const float dy = b.y - a.y;
    // The horizontal speed s that solves dy = d * k + g * d * d / (2 * s * s); under downward
    // gravity the root needs d * k above dy.
    const float speed = std::sqrt(g * d * d / (2 * (dy - d * k)));
    const Vector3 v = Q::LookRot(b0 - a0) * Vector3{0, k * speed, speed};
    h = V0H(v);
    time = std::sqrt(-2 * h / g) + std::sqrt(2 * (dy - h) / g);
    return v;
}

Vector3 Ang(Vector3 a, Vector3 b, float ang) {
    float time = 0, h = 0;
    return Ang(a, b, ang, time, h);
}

float V0H(Vector3 v0) { return v0.y * v0.y / (-2 * G()); }

float V0Ang(Vector3 v0) {
    const float angle = V3::Ang(v0, {v0.x, 0, v0.z});
    return v0.y < 0 ? -angle : angle;
}

}  // namespace Hpm
