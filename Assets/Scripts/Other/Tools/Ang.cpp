/*
 * Does angle arithmetic by first unwrapping one angle to within a turn of another, after which the
 * plain number functions of `M` apply. Functions that take `cw` unwrap through `Turn`; the
 * shortest-way `Lerp` and `Move` start from `Dis`.
 */
#include "Other/Tools/Ang.h"

#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/M.h"

namespace Ang {
namespace {

float Turn(float f, float a, bool cw) { return M::Rep(f, a, a + 360.0f * static_cast<float>(Sign(cw))); }

}  // namespace

float Rep(float f, float a, bool cw) { return Turn(f, a, cw); }

bool IsNear(float a, float b, bool cw) { return M::Abs(a - Turn(b, a, cw)) < 180; }

bool IsBet(float f, float a, float b, bool cw) {
    // When the `cw` arc is the longer one, `f` must lie outside it: from 10 to 350 forward, 0
    // unwraps to 360, both sides are false and the result is true.
    return IsNear(a, b, cw) == M::IsBet(Turn(f, a, cw), a, Turn(b, a, cw));
}

bool IsBet(float f, float a, float b) { return IsBet(f, a, b, true); }

float Dis(float a, float b) {
    const float delta = M::Rep(b - a, 360);
    return delta > 180 ? delta - 360 : delta;
}

float Clamp(float f, float a, float b) {
    // Ordering the ends makes the arc run upward: 10 and 350 become 350 to 370, where 0 is held as
    // 360.
    const bool forward = IsNear(a, b, true);
    const float start = forward ? a : b, end = forward ? b : a;
    return M::Clamp(M::Rep(f, start, start + 360), start, M::Rep(end, start, start + 360));
}

float Lerp(float a, float b, float t) { return a + Dis(a, b) * M::Clamp01(t); }

float Lerp(float a, float b, float t, bool cw) { return M::Lerp(a, Turn(b, a, cw), t); }

float Move(float a, float b, float d) {
    const float delta = Dis(a, b);
    // Within reach, `b` itself is returned and not its unwrapped equal: 350 to 10 with `d` 30
    // gives 10, not 370.
    return -d < delta && delta < d ? b : M::Move(a, a + delta, d);
}

float Move(float a, float b, float d, bool cw) { return M::Move(a, Turn(b, a, cw), d); }

float TamrelOrReal(float ang, bool isTamrel) {
    if (!isTamrel) return M::Rep(ang, 0, 360);
    // An angle of 0 gives 540 - 90 = 450, wrapped to 90; 90 gives 360, wrapped to 0.
    return M::Rep(540 - M::Rep(ang + 90, 0, 360), 0, 360);
}

float LookForward(engine::Vector3 a, engine::Vector3 b, bool isTamrel) {
    return TamrelOrReal(M::Atan2(b.y - a.y, b.x - a.x), isTamrel);
}

float LookForward(engine::Vector2 a, engine::Vector2 b, bool isTamrel) {
    return LookForward(::V3(a), ::V3(b), isTamrel);
}

float LookDown(engine::Vector3 a, engine::Vector3 b, bool isTamrel) {
    return TamrelOrReal(M::Atan2(b.z - a.z, b.x - a.x), isTamrel);
}

engine::Vector3 V3(float r, float ang) { return {r * M::Cos(ang), 0, r * M::Sin(ang)}; }

}  // namespace Ang
