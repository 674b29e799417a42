#pragma once

#include "Engine/Core/Vector.h"

/// Angles in degrees. `cw` picks the turning direction: true toward increasing angles, false toward decreasing ones.
/// A heading ("tamrel") counts clockwise from up the screen (+y) or from forward (+z): 0 up, 90 right.
namespace Ang {

/// `f` brought into [a, a + 360) for `cw`, else into (a - 360, a].
float Rep(float f, float a, bool cw);
/// Whether the turn from `a` to `b` in the direction `cw` is shorter than a half-turn.
bool IsNear(float a, float b, bool cw);
/// Whether `f` lies on the shorter arc between `a` and `b`, ends included.
bool IsBet(float f, float a, float b, bool cw);
bool IsBet(float f, float a, float b);
/// The signed shortest turn from `a` to `b`, in (-180, 180].
float Dis(float a, float b);
/// `f` held on the shorter arc from `a` to `b`; the result is wrapped to lie from the arc's start on.
float Clamp(float f, float a, float b);
/// The shorter way; `t` is clamped to 0..1.
float Lerp(float a, float b, float t);
float Lerp(float a, float b, float t, bool cw);
/// The shorter way, by at most `d`.
float Move(float a, float b, float d);
float Move(float a, float b, float d, bool cw);
/// The angle of `b` seen from `a` in the x-y plane: mathematical (counter-clockwise from +x) or, with `isTamrel`, a
/// heading; either in [0, 360).
float LookForward(engine::Vector3 a, engine::Vector3 b, bool isTamrel);
float LookForward(engine::Vector2 a, engine::Vector2 b, bool isTamrel);
/// The same in the x-z plane.
float LookDown(engine::Vector3 a, engine::Vector3 b, bool isTamrel);
/// A mathematical angle wrapped into [0, 360), or turned into a heading.
float TamrelOrReal(float ang, bool isTamrel);
/// The point at radius `r` and mathematical angle `ang` on the horizontal circle: (r cos, 0, r sin).
engine::Vector3 V3(float r, float ang);

}  // namespace Ang
