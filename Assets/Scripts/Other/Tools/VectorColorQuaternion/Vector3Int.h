// Written by the vector generator (IO::Vector, run by the generate program): change the generator, not this file.
// clang-format off
#pragma once

#include <stdexcept>

#include "Engine/Core/Vector.h"

/// Named constants, per-axis setters and the component-wise product and quotient of engine::Vector3Int.
struct V3I {
    /// Left
    static constexpr engine::Vector3Int l{-1, 0, 0};
    /// Right
    static constexpr engine::Vector3Int r{1, 0, 0};
    /// Down
    static constexpr engine::Vector3Int d{0, -1, 0};
    /// Up
    static constexpr engine::Vector3Int u{0, 1, 0};
    /// Back
    static constexpr engine::Vector3Int b{0, 0, -1};
    /// Forward
    static constexpr engine::Vector3Int f{0, 0, 1};
    /// Zero
    static constexpr engine::Vector3Int O{0, 0, 0};
    /// One
    static constexpr engine::Vector3Int I{1, 1, 1};

    static constexpr engine::Vector3Int nnn{-1, -1, -1};
    static constexpr engine::Vector3Int nnz{-1, -1, 0};
    static constexpr engine::Vector3Int nnp{-1, -1, 1};
    static constexpr engine::Vector3Int nzn{-1, 0, -1};
    static constexpr engine::Vector3Int nzz{-1, 0, 0};
    static constexpr engine::Vector3Int nzp{-1, 0, 1};
    static constexpr engine::Vector3Int npn{-1, 1, -1};
    static constexpr engine::Vector3Int npz{-1, 1, 0};
    static constexpr engine::Vector3Int npp{-1, 1, 1};
    static constexpr engine::Vector3Int znn{0, -1, -1};
    static constexpr engine::Vector3Int znz{0, -1, 0};
    static constexpr engine::Vector3Int znp{0, -1, 1};
    static constexpr engine::Vector3Int zzn{0, 0, -1};
    static constexpr engine::Vector3Int zzz{0, 0, 0};
    static constexpr engine::Vector3Int zzp{0, 0, 1};
    static constexpr engine::Vector3Int zpn{0, 1, -1};
    static constexpr engine::Vector3Int zpz{0, 1, 0};
    static constexpr engine::Vector3Int zpp{0, 1, 1};
    static constexpr engine::Vector3Int pnn{1, -1, -1};
    static constexpr engine::Vector3Int pnz{1, -1, 0};
    static constexpr engine::Vector3Int pnp{1, -1, 1};
    static constexpr engine::Vector3Int pzn{1, 0, -1};
    static constexpr engine::Vector3Int pzz{1, 0, 0};
    static constexpr engine::Vector3Int pzp{1, 0, 1};
    static constexpr engine::Vector3Int ppn{1, 1, -1};
    static constexpr engine::Vector3Int ppz{1, 1, 0};
    static constexpr engine::Vector3Int ppp{1, 1, 1};

    /// x-г өөрчилнө
    static constexpr engine::Vector3Int X(engine::Vector3Int v, int x) {
        return {x, v.y, v.z};
    }

    /// y-г өөрчилнө
    static constexpr engine::Vector3Int Y(engine::Vector3Int v, int y) {
        return {v.x, y, v.z};
    }

    /// z-г өөрчилнө
    static constexpr engine::Vector3Int Z(engine::Vector3Int v, int z) {
        return {v.x, v.y, z};
    }

    /// xy-г өөрчилнө
    static constexpr engine::Vector3Int Xy(engine::Vector3Int v, int x, int y) {
        return {x, y, v.z};
    }

    /// xz-г өөрчилнө
    static constexpr engine::Vector3Int Xz(engine::Vector3Int v, int x, int z) {
        return {x, v.y, z};
    }

    /// yz-г өөрчилнө
    static constexpr engine::Vector3Int Yz(engine::Vector3Int v, int y, int z) {
        return {v.x, y, z};
    }

    /// b-д үржинэ
    static constexpr engine::Vector3Int Mul(engine::Vector3Int a, engine::Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    /// b-д хуваана
    static constexpr engine::Vector3Int Div(engine::Vector3Int a, engine::Vector3Int b) {
        return {Quotient(a.x, b.x), Quotient(a.y, b.y), Quotient(a.z, b.z)};
    }

private:
    // Truncates toward zero, as integer division does; the one quotient that does not fit wraps.
    static constexpr int Quotient(int a, int b) {
        if (b == 0) throw std::invalid_argument("integer vector divided by a zero component");
        return b == -1 ? static_cast<int>(0u - static_cast<unsigned>(a)) : a / b;
    }
};
