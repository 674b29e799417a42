// Written by the vector generator (IO::Vector, run by the generate program): change the generator, not this file.
// clang-format off
#pragma once

#include <cmath>

#include "Engine/Core/Vector.h"
#include "Other/Tools/VectorColorQuaternion/V3Ops.h"

/// Named constants, per-axis setters and the component-wise product and quotient of engine::Vector3.
struct V3 : V3Ops {
    using V3Ops::Mul;

    /// Left
    static constexpr engine::Vector3 l{-1, 0, 0};
    /// Right
    static constexpr engine::Vector3 r{1, 0, 0};
    /// Down
    static constexpr engine::Vector3 d{0, -1, 0};
    /// Up
    static constexpr engine::Vector3 u{0, 1, 0};
    /// Back
    static constexpr engine::Vector3 b{0, 0, -1};
    /// Forward
    static constexpr engine::Vector3 f{0, 0, 1};
    /// Zero
    static constexpr engine::Vector3 O{0, 0, 0};
    /// One
    static constexpr engine::Vector3 I{1, 1, 1};
    /// Negative infinity
    static constexpr engine::Vector3 negInf{-HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
    /// Positive infinity
    static constexpr engine::Vector3 posInf{HUGE_VALF, HUGE_VALF, HUGE_VALF};

    // The letters give the signs of x, y and z in that order: n is -1, z is 0 and p is 1, so npz
    // is (-1, 1, 0). The list runs through all 27 combinations with the last letter changing
    // fastest.
    static constexpr engine::Vector3 nnn{-1, -1, -1};
    static constexpr engine::Vector3 nnz{-1, -1, 0};
    static constexpr engine::Vector3 nnp{-1, -1, 1};
    static constexpr engine::Vector3 nzn{-1, 0, -1};
    static constexpr engine::Vector3 nzz{-1, 0, 0};
    static constexpr engine::Vector3 nzp{-1, 0, 1};
    static constexpr engine::Vector3 npn{-1, 1, -1};
    static constexpr engine::Vector3 npz{-1, 1, 0};
    // Entries with more than one non-zero component are not unit length: this one is about 1.73
    // long, so normalise it before using it as a direction.
    static constexpr engine::Vector3 npp{-1, 1, 1};
    static constexpr engine::Vector3 znn{0, -1, -1};
    static constexpr engine::Vector3 znz{0, -1, 0};
    static constexpr engine::Vector3 znp{0, -1, 1};
    static constexpr engine::Vector3 zzn{0, 0, -1};
    // The middle of the list, equal to O; the entries after it are the negatives of those before
    // it, in reverse order.
    static constexpr engine::Vector3 zzz{0, 0, 0};
    static constexpr engine::Vector3 zzp{0, 0, 1};
    static constexpr engine::Vector3 zpn{0, 1, -1};
    static constexpr engine::Vector3 zpz{0, 1, 0};
    static constexpr engine::Vector3 zpp{0, 1, 1};
    static constexpr engine::Vector3 pnn{1, -1, -1};
    static constexpr engine::Vector3 pnz{1, -1, 0};
    static constexpr engine::Vector3 pnp{1, -1, 1};
    static constexpr engine::Vector3 pzn{1, 0, -1};
    static constexpr engine::Vector3 pzz{1, 0, 0};
    static constexpr engine::Vector3 pzp{1, 0, 1};
    static constexpr engine::Vector3 ppn{1, 1, -1};
    static constexpr engine::Vector3 ppz{1, 1, 0};
    static constexpr engine::Vector3 ppp{1, 1, 1};

    /// x-г өөрчилнө
    static constexpr engine::Vector3 X(engine::Vector3 v, float x) {
        // v is a copy, so the caller's vector stays as it was and the result must be used: X({1,
        // 2, 3}, 9) returns (9, 2, 3).
        return {x, v.y, v.z};
    }

    /// y-г өөрчилнө
    static constexpr engine::Vector3 Y(engine::Vector3 v, float y) {
        return {v.x, y, v.z};
    }

    /// z-г өөрчилнө
    static constexpr engine::Vector3 Z(engine::Vector3 v, float z) {
        return {v.x, v.y, z};
    }

    /// xy-г өөрчилнө
    static constexpr engine::Vector3 Xy(engine::Vector3 v, float x, float y) {
        return {x, y, v.z};
    }

    /// xz-г өөрчилнө
    static constexpr engine::Vector3 Xz(engine::Vector3 v, float x, float z) {
        // Keeps the height y, so a point can be moved across the ground plane: (1, 2, 3) with 7
        // and 8 gives (7, 2, 8).
        return {x, v.y, z};
    }

    /// yz-г өөрчилнө
    static constexpr engine::Vector3 Yz(engine::Vector3 v, float y, float z) {
        return {v.x, y, z};
    }

    /// b-д үржинэ
    static constexpr engine::Vector3 Mul(engine::Vector3 a, engine::Vector3 b) {
        // Declaring this overload would hide the span version inherited from V3Ops, which is why
        // the using declaration at the top of the struct is needed.
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }

    /// b-д хуваана
    static constexpr engine::Vector3 Div(engine::Vector3 a, engine::Vector3 b) {
        // There is no zero check, unlike in V2I: at run time a zero component in b gives an
        // infinity, or not-a-number for 0 / 0, on that axis only.
        return {a.x / b.x, a.y / b.y, a.z / b.z};
    }
};
