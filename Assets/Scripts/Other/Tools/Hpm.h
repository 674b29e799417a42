#pragma once

#include <vector>

#include "Engine/Core/Vector.h"

/// Projectile paths under gravity: points of a flight and the launch velocities that reach a target. Only gravity's
/// vertical component counts (negative for downward gravity); it is read on every call.
///
/// A launch that cannot reach its target gives not-a-number components.
namespace Hpm {

/// Where gravity comes from; (0, -9.81, 0) until the game sets it to the physics setting.
inline engine::Vector3 (*gravity)() = [] { return engine::Vector3{0, -9.81f, 0}; };

engine::Vector3 Pnt(engine::Vector3 a, engine::Vector3 v0, float time);
/// `n + 1` points: `a`, then `n` equal steps of time up to `time`.
std::vector<engine::Vector3> Pnts(engine::Vector3 a, engine::Vector3 v0, float time, int n);
/// The velocity from `a` to `b` whose apex lies `h` above `a`, with its flight time and launch angle (degrees).
engine::Vector3 H(engine::Vector3 a, engine::Vector3 b, float h, float& time, float& ang);
engine::Vector3 H(engine::Vector3 a, engine::Vector3 b, float h);
/// The velocity from `a` to `b` at `ang` degrees above the horizontal, with its flight time and apex height.
engine::Vector3 Ang(engine::Vector3 a, engine::Vector3 b, float ang, float& time, float& h);
engine::Vector3 Ang(engine::Vector3 a, engine::Vector3 b, float ang);
/// The apex height above the launch point.
float V0H(engine::Vector3 v0);
/// Degrees above the horizontal; negative for a downward launch.
float V0Ang(engine::Vector3 v0);

}  // namespace Hpm
