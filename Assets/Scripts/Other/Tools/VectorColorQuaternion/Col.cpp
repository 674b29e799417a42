/*
 * Routes every hue, saturation and value change through `Hsva`, which takes the colour's own
 * components, replaces or shifts them, brings them into 0..1 and converts back. The setters and
 * shifts only fill in its arguments, so a rule changed there changes them all.
 */
#include "Other/Tools/VectorColorQuaternion/Col.h"

#include <stdexcept>

#include "Other/Tools/M.h"

using engine::Color;

Color Col::R(Color c, float x) { return {x, c.g, c.b, c.a}; }
Color Col::G(Color c, float x) { return {c.r, x, c.b, c.a}; }
Color Col::B(Color c, float x) { return {c.r, c.g, x, c.a}; }
Color Col::A(Color c, float x) { return {c.r, c.g, c.b, x}; }
float Col::H(Color c) { return Hsv(c, 0); }
float Col::S(Color c) { return Hsv(c, 1); }
float Col::V(Color c) { return Hsv(c, 2); }

float Col::Hsv(Color c, int hsvIdx) {
    if (hsvIdx < 0 || hsvIdx > 2) throw std::out_of_range("colour component index outside 0..2");
    return c.ToHsv()[hsvIdx];
}

Color Col::H(Color c, float x) { return Hsva(c, x, -1, -1, -1); }
Color Col::S(Color c, float x) { return Hsva(c, -1, x, -1, -1); }
Color Col::V(Color c, float x) { return Hsva(c, -1, -1, x, -1); }
// The -1 arguments keep the colour's own components, to which the one delta is added.
Color Col::Dh(Color c, float d, bool isRep) { return Hsva(c, -1, -1, -1, -1, d, 0, 0, isRep); }
Color Col::Ds(Color c, float d, bool isRep) { return Hsva(c, -1, -1, -1, -1, 0, d, 0, isRep); }
Color Col::Dv(Color c, float d, bool isRep) { return Hsva(c, -1, -1, -1, -1, 0, 0, d, isRep); }

Color Col::Hsva(Color c, float h, float s, float v, float a, float dh, float ds, float dv, bool isRep) {
    const engine::Vector3 own = c.ToHsv();
    // The sign is tested before the delta is added: `h` 0.1 with `dh` -0.3 gives -0.2, not the
    // colour's own hue.
    const float values[] = {(h < 0 ? own.x : h) + dh, (s < 0 ? own.y : s) + ds, (v < 0 ? own.z : v) + dv};
    const float deltas[] = {dh, ds, dv};
    float hsv[3];
    for (int i = 0; i < 3; ++i) {
        // An unshifted component must not wrap: a saturation of exactly 1 would become 0 and turn
        // the colour grey when only the hue is shifted.
        const bool wraps = isRep && !M::Apx(deltas[i], 0);
        hsv[i] = wraps ? M::Rep(values[i], 1) : M::Clamp01(values[i]);
    }
    // The conversion yields an opaque colour, so alpha is put back last.
    return HsvRgb(hsv[0], hsv[1], hsv[2]).WithAlpha(a < 0 ? c.a : a);
}

Color Col::HsvRgb(float h, float s, float v, bool hdr) {
    Color color = Color::FromHsv(h, s, v);
    if (!hdr) {
        for (int i = 0; i < 3; ++i) color[i] = M::Clamp01(color[i]);
    }
    return color;
}

void Col::RgbHsv(Color c, float& h, float& s, float& v) {
    const engine::Vector3 hsv = c.ToHsv();
    h = hsv.x;
    s = hsv.y;
    v = hsv.z;
}

Color Col::Rgba(Color c, float r, float g, float b, float a) {
    return {r < 0 ? c.r : r, g < 0 ? c.g : g, b < 0 ? c.b : b, a < 0 ? c.a : a};
}

void Col::Def(Color& c, Color def) {
    if (c == Color{}) c = def;
}

void Col::DefBlack(Color& c) { Def(c, black); }
