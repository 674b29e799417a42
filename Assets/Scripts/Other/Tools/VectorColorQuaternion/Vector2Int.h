// Written by the vector generator (IO::Vector, run by the generate program): change the generator, not this file.
// clang-format off
#pragma once

#include <stdexcept>

#include "Engine/Core/Vector.h"

/// Named constants, per-axis setters and the component-wise product and quotient of engine::Vector2Int.
struct V2I {
    /// Left
    static constexpr engine::Vector2Int l{-1, 0};
    /// Right
    static constexpr engine::Vector2Int r{1, 0};
    /// Down
    static constexpr engine::Vector2Int d{0, -1};
    /// Up
    static constexpr engine::Vector2Int u{0, 1};
    /// Zero
    static constexpr engine::Vector2Int O{0, 0};
    /// One
    static constexpr engine::Vector2Int I{1, 1};

    static constexpr engine::Vector2Int nn{-1, -1};
    static constexpr engine::Vector2Int nz{-1, 0};
    static constexpr engine::Vector2Int np{-1, 1};
    static constexpr engine::Vector2Int zn{0, -1};
    static constexpr engine::Vector2Int zz{0, 0};
    static constexpr engine::Vector2Int zp{0, 1};
    static constexpr engine::Vector2Int pn{1, -1};
    static constexpr engine::Vector2Int pz{1, 0};
    static constexpr engine::Vector2Int pp{1, 1};

    /// x-г өөрчилнө
    static constexpr engine::Vector2Int X(engine::Vector2Int v, int x) {
        return {x, v.y};
    }

    /// y-г өөрчилнө
    static constexpr engine::Vector2Int Y(engine::Vector2Int v, int y) {
        return {v.x, y};
    }

    /// b-д үржинэ
    static constexpr engine::Vector2Int Mul(engine::Vector2Int a, engine::Vector2Int b) {
        return {a.x * b.x, a.y * b.y};
    }

    /// b-д хуваана
    static constexpr engine::Vector2Int Div(engine::Vector2Int a, engine::Vector2Int b) {
        return {Quotient(a.x, b.x), Quotient(a.y, b.y)};
    }

private:
    // Truncates toward zero, as integer division does; the one quotient that does not fit wraps.
    static constexpr int Quotient(int a, int b) {
        if (b == 0) throw std::invalid_argument("integer vector divided by a zero component");
        return b == -1 ? static_cast<int>(0u - static_cast<unsigned>(a)) : a / b;
    }
};
