// Written by the vector generator (IO::Vector, run by the generate program): change the generator, not this file.
// clang-format off
#pragma once

#include <cmath>

#include "Engine/Core/Vector.h"

/// Named constants, per-axis setters and the component-wise product and quotient of engine::Vector2.
struct V2 {
    /// Left
    static constexpr engine::Vector2 l{-1, 0};
    /// Right
    static constexpr engine::Vector2 r{1, 0};
    /// Down
    static constexpr engine::Vector2 d{0, -1};
    /// Up
    static constexpr engine::Vector2 u{0, 1};
    /// Zero
    static constexpr engine::Vector2 O{0, 0};
    /// One
    static constexpr engine::Vector2 I{1, 1};
    /// Negative infinity
    static constexpr engine::Vector2 negInf{-HUGE_VALF, -HUGE_VALF};
    /// Positive infinity
    static constexpr engine::Vector2 posInf{HUGE_VALF, HUGE_VALF};

    static constexpr engine::Vector2 nn{-1, -1};
    static constexpr engine::Vector2 nz{-1, 0};
    static constexpr engine::Vector2 np{-1, 1};
    static constexpr engine::Vector2 zn{0, -1};
    static constexpr engine::Vector2 zz{0, 0};
    static constexpr engine::Vector2 zp{0, 1};
    static constexpr engine::Vector2 pn{1, -1};
    static constexpr engine::Vector2 pz{1, 0};
    static constexpr engine::Vector2 pp{1, 1};

    /// x-г өөрчилнө
    static constexpr engine::Vector2 X(engine::Vector2 v, float x) {
        return {x, v.y};
    }

    /// y-г өөрчилнө
    static constexpr engine::Vector2 Y(engine::Vector2 v, float y) {
        return {v.x, y};
    }

    /// b-д үржинэ
    static constexpr engine::Vector2 Mul(engine::Vector2 a, engine::Vector2 b) {
        return {a.x * b.x, a.y * b.y};
    }

    /// b-д хуваана
    static constexpr engine::Vector2 Div(engine::Vector2 a, engine::Vector2 b) {
        return {a.x / b.x, a.y / b.y};
    }
};
