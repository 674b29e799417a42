#pragma once

#include <vector>

#include "Engine/Core/Color.h"

/// Wire shapes of debug lines, which only the editor and development builds show. Each line lasts `dur` scaled
/// seconds; 0 draws it in the next drawn frame only. A colour left unset (all four channels 0) draws black.
struct Dbg {
    using Color = engine::Color;
    using Vector3 = engine::Vector3;

    static void Line(Vector3 a, Vector3 b, Color col = {}, float dur = 0);
    /// From `a` to `a + dir`.
    static void Ray(Vector3 a, Vector3 dir, Color col = {}, float dur = 0);
    /// A line between each two neighbours; with `isShowPnt` also a `Sphere` of radius `r` in `col2` at the first
    /// point and at the end of every line, so a single point shows only its sphere.
    static void Curve(const std::vector<Vector3>& pnts, Color col = {}, float dur = 0, bool isShowPnt = false,
                      float r = 0.1f, Color col2 = {});
    /// Three circles of ten chords each, about the x, z and y axes.
    static void Sphere(Vector3 pos, float r, Color col = {}, float dur = 0);
    /// Upright: top and bottom circles of ten chords each and ten vertical lines between them.
    static void Cylinder(Vector3 pos, float r, float h, Color col = {}, float dur = 0);
    /// The 12 edges of the axis-aligned box of that size around `pos`.
    static void Cube(Vector3 pos, Vector3 size, Color col = {}, float dur = 0);
};
