/*
 * Builds random picks on the engine's generator. All draws advance one shared sequence, so adding,
 * dropping or reordering a draw changes the results that follow it.
 */
#include "Other/Tools/Rnd.h"

#include <limits>

#include "Other/Tools/VectorColorQuaternion/Vector3.h"

namespace Rnd {

using engine::Random::Range;
using engine::Random::Value;

float Val() { return Value(); }
int ValI() { return Range(0, 2); }
float Val1() { return Range(-1.0f, 1.0f); }
// The integer `Range` leaves out its upper end, so 2 is not drawn; the float one includes it.
int Val1I() { return Range(-1, 2); }
int Sign() { return Value() < 0.5f ? -1 : 1; }
bool Bool() { return Value() < 0.5f; }
float Ang() { return Value() * 360; }
float N(float n) { return Value() * n; }
bool P(float p) { return Value() < p; }
float Rng(float a, float b) { return Range(a, b); }
int Rng(int a, int b) { return Range(a, b); }

int RngIn(int a, int b) {
    // `b + 1` below would overflow for the largest int.
    if (b == std::numeric_limits<int>::max()) throw std::overflow_error("inclusive range up to the largest int");
    return Range(a, b + 1);
}

int Idx(int n) { return n <= 1 ? 0 : Range(0, n); }

int Idx(int n, int i) {
    if (n < 2) return 0;
    if (i < 0) i = n - 1;
    // Redrawing keeps the remaining indices equally likely, and it can end because `n` is at least
    // 2 here. With `n` 3 and `i` -1, index 2 is left out.
    int index = Idx(n);
    while (index == i) index = Idx(n);
    return index;
}

engine::Vector3 Pos(engine::Vector3 a, engine::Vector3 b) {
    // Sorted on each axis, so any two opposite corners will do.
    const engine::Vector3 low = V3::Min(a, b), high = V3::Max(a, b);
    // Separate statements fix the order of the draws as x, y, z.
    const float x = Range(low.x, high.x);
    const float y = Range(low.y, high.y);
    return {x, y, Range(low.z, high.z)};
}

engine::Quaternion Rot() { return engine::Random::Rotation(); }
engine::Quaternion RotUniform() { return engine::Random::Rotation(); }
engine::Vector3 OnUnitSphere() { return engine::Random::OnUnitSphere(); }
engine::Vector3 InUnitSphere() { return engine::Random::InsideUnitSphere(); }
engine::Vector2 InUnitCircle() { return engine::Random::InsideUnitCircle(); }
engine::Vector2 OnUnitCircle() { return engine::Normalized(InUnitCircle()); }

engine::Color Col() {
    const float r = Value();
    const float g = Value();
    return {r, g, Value(), 1};
}

engine::Color ColA() {
    const float h = Value();
    const float s = Value();
    return engine::Color::FromHsv(h, s, Value());
}

engine::Color ColHSV(float hMin, float hMax, float sMin, float sMax, float vMin, float vMax, float aMin, float aMax) {
    const float h = Range(hMin, hMax);
    const float s = Range(sMin, sMax);
    const float v = Range(vMin, vMax);
    return engine::Color::FromHsv(h, s, v).WithAlpha(Range(aMin, aMax));
}

}  // namespace Rnd
