/*
 * Builds wire shapes out of straight segments. Every shape ends in Line, the one place that
 * settles the colour and calls the engine, so a change there reaches all of them. Circles are
 * rings of chords, each starting at the angle where the one before it ended. Nothing is stored
 * between calls.
 */
#include "Other/Tools/Dbg.h"

#include "Engine/Graphics/Debug.h"
#include "Other/Tools/M.h"
#include "Other/Tools/VectorColorQuaternion/Col.h"

using engine::Vector3;

namespace {

constexpr int kChords = 10;
constexpr float kChordAngle = 360.0f / kChords;

}  // namespace

void Dbg::Line(Vector3 a, Vector3 b, Color col, float dur) {
    Col::DefBlack(col);
    engine::Debug::DrawLine(a, b, col, dur);
}

void Dbg::Ray(Vector3 a, Vector3 dir, Color col, float dur) { Line(a, a + dir, col, dur); }

void Dbg::Curve(const std::vector<Vector3>& pnts, Color col, float dur, bool isShowPnt, float r, Color col2) {
    // With spheres asked for, front() on an empty list would be undefined.
    if (pnts.empty()) return;
    if (isShowPnt) Sphere(pnts.front(), r, col2, dur);
    for (std::size_t i = 1; i < pnts.size(); ++i) {
        Line(pnts[i - 1], pnts[i], col, dur);
        if (isShowPnt) Sphere(pnts[i], r, col2, dur);
    }
}

void Dbg::Sphere(Vector3 pos, float r, Color col, float dur) {
    for (int i = 0; i < kChords; ++i) {
        // Angles are in degrees: chord 0 spans 0 to 36 and chord 9 spans 324 to 360, which closes
        // the circle.
        const float a = kChordAngle * static_cast<float>(i), b = a + kChordAngle;
        Line(pos + Vector3{0, r * M::Sin(a), r * M::Cos(a)}, pos + Vector3{0, r * M::Sin(b), r * M::Cos(b)}, col, dur);
        Line(pos + Vector3{r * M::Cos(a), r * M::Sin(a), 0}, pos + Vector3{r * M::Cos(b), r * M::Sin(b), 0}, col, dur);
        Line(pos + Vector3{r * M::Sin(a), 0, r * M::Cos(a)}, pos + Vector3{r * M::Sin(b), 0, r * M::Cos(b)}, col, dur);
    }
}

void Dbg::Cylinder(Vector3 pos, float r, float h, Color col, float dur) {
    // pos is the middle of the axis, so the rims lie h / 2 above and below it.
    const auto rim = [&](float angle, float y) { return pos + Vector3{r * M::Sin(angle), y, r * M::Cos(angle)}; };
    for (int i = 0; i < kChords; ++i) {
        const float a = kChordAngle * static_cast<float>(i), b = a + kChordAngle;
        Line(rim(a, h / 2), rim(b, h / 2), col, dur);
        Line(rim(a, -h / 2), rim(b, -h / 2), col, dur);
        Line(rim(a, h / 2), rim(a, -h / 2), col, dur);
    }
}

void Dbg::Cube(Vector3 pos, Vector3 size, Color col, float dur) {
    const Vector3 half = size / 2;
    // Listed in order around the square, so that (c + 1) % 4 is a neighbouring corner and not the
    // diagonal one. The y of 0 is filled in by at: for size (2, 4, 6), at(0, 1) is pos + (-1, 2,
    // -3).
    const Vector3 corners[] = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    const auto at = [&](int corner, float y) { return pos + half * (corners[corner] + Vector3{0, y, 0}); };
    for (int c = 0; c < 4; ++c) Line(at(c, 1), at((c + 1) % 4, 1), col, dur);
    for (int c = 0; c < 4; ++c) Line(at(c, 1), at(c, -1), col, dur);
    for (int c = 0; c < 4; ++c) Line(at(c, -1), at((c + 1) % 4, -1), col, dur);
}
