// Written by the vector generator (IO::Vector, run by the generate program): change the generator, not this file.
// clang-format off
#pragma once

#include <cmath>

#include "Engine/Core/Vector.h"

/// Named constants, per-axis setters and the component-wise product and quotient of engine::Vector4.
struct V4 {
    /// Zero
    static constexpr engine::Vector4 O{0, 0, 0, 0};
    /// One
    static constexpr engine::Vector4 I{1, 1, 1, 1};
    /// Negative infinity
    static constexpr engine::Vector4 negInf{-HUGE_VALF, -HUGE_VALF, -HUGE_VALF, -HUGE_VALF};
    /// Positive infinity
    static constexpr engine::Vector4 posInf{HUGE_VALF, HUGE_VALF, HUGE_VALF, HUGE_VALF};

    // The letters of a name give x, y, z and w in that order, n for -1, z for 0 and p for 1, so
    // znzp is (0, -1, 0, 1). The list counts through the 81 combinations (3 * 3 * 3 * 3) with w
    // changing fastest, so the place of a name follows from its letters.
    static constexpr engine::Vector4 nnnn{-1, -1, -1, -1};
    static constexpr engine::Vector4 nnnz{-1, -1, -1, 0};
    static constexpr engine::Vector4 nnnp{-1, -1, -1, 1};
    static constexpr engine::Vector4 nnzn{-1, -1, 0, -1};
    static constexpr engine::Vector4 nnzz{-1, -1, 0, 0};
    static constexpr engine::Vector4 nnzp{-1, -1, 0, 1};
    static constexpr engine::Vector4 nnpn{-1, -1, 1, -1};
    static constexpr engine::Vector4 nnpz{-1, -1, 1, 0};
    static constexpr engine::Vector4 nnpp{-1, -1, 1, 1};
    static constexpr engine::Vector4 nznn{-1, 0, -1, -1};
    static constexpr engine::Vector4 nznz{-1, 0, -1, 0};
    static constexpr engine::Vector4 nznp{-1, 0, -1, 1};
    static constexpr engine::Vector4 nzzn{-1, 0, 0, -1};
    // One letter other than z makes a unit step along a single axis, here negative x. Seven more
    // names have that form, two for each of y, z and w and one for positive x.
    static constexpr engine::Vector4 nzzz{-1, 0, 0, 0};
    static constexpr engine::Vector4 nzzp{-1, 0, 0, 1};
    static constexpr engine::Vector4 nzpn{-1, 0, 1, -1};
    static constexpr engine::Vector4 nzpz{-1, 0, 1, 0};
    static constexpr engine::Vector4 nzpp{-1, 0, 1, 1};
    static constexpr engine::Vector4 npnn{-1, 1, -1, -1};
    static constexpr engine::Vector4 npnz{-1, 1, -1, 0};
    static constexpr engine::Vector4 npnp{-1, 1, -1, 1};
    static constexpr engine::Vector4 npzn{-1, 1, 0, -1};
    static constexpr engine::Vector4 npzz{-1, 1, 0, 0};
    static constexpr engine::Vector4 npzp{-1, 1, 0, 1};
    static constexpr engine::Vector4 nppn{-1, 1, 1, -1};
    static constexpr engine::Vector4 nppz{-1, 1, 1, 0};
    static constexpr engine::Vector4 nppp{-1, 1, 1, 1};
    // x moves on to 0 after 27 entries, the number of ways to fill the other three components.
    static constexpr engine::Vector4 znnn{0, -1, -1, -1};
    static constexpr engine::Vector4 znnz{0, -1, -1, 0};
    static constexpr engine::Vector4 znnp{0, -1, -1, 1};
    static constexpr engine::Vector4 znzn{0, -1, 0, -1};
    static constexpr engine::Vector4 znzz{0, -1, 0, 0};
    static constexpr engine::Vector4 znzp{0, -1, 0, 1};
    static constexpr engine::Vector4 znpn{0, -1, 1, -1};
    static constexpr engine::Vector4 znpz{0, -1, 1, 0};
    static constexpr engine::Vector4 znpp{0, -1, 1, 1};
    static constexpr engine::Vector4 zznn{0, 0, -1, -1};
    static constexpr engine::Vector4 zznz{0, 0, -1, 0};
    static constexpr engine::Vector4 zznp{0, 0, -1, 1};
    static constexpr engine::Vector4 zzzn{0, 0, 0, -1};
    // Equal in value to O, and the middle of the list, with 40 names before it and 40 after.
    // Swapping n and p in a name negates the vector, as zzzn and zzzp show.
    static constexpr engine::Vector4 zzzz{0, 0, 0, 0};
    static constexpr engine::Vector4 zzzp{0, 0, 0, 1};
    static constexpr engine::Vector4 zzpn{0, 0, 1, -1};
    static constexpr engine::Vector4 zzpz{0, 0, 1, 0};
    static constexpr engine::Vector4 zzpp{0, 0, 1, 1};
    static constexpr engine::Vector4 zpnn{0, 1, -1, -1};
    static constexpr engine::Vector4 zpnz{0, 1, -1, 0};
    static constexpr engine::Vector4 zpnp{0, 1, -1, 1};
    static constexpr engine::Vector4 zpzn{0, 1, 0, -1};
    static constexpr engine::Vector4 zpzz{0, 1, 0, 0};
    static constexpr engine::Vector4 zpzp{0, 1, 0, 1};
    static constexpr engine::Vector4 zppn{0, 1, 1, -1};
    static constexpr engine::Vector4 zppz{0, 1, 1, 0};
    static constexpr engine::Vector4 zppp{0, 1, 1, 1};
    // The last 27 entries have x at 1.
    static constexpr engine::Vector4 pnnn{1, -1, -1, -1};
    static constexpr engine::Vector4 pnnz{1, -1, -1, 0};
    static constexpr engine::Vector4 pnnp{1, -1, -1, 1};
    static constexpr engine::Vector4 pnzn{1, -1, 0, -1};
    static constexpr engine::Vector4 pnzz{1, -1, 0, 0};
    static constexpr engine::Vector4 pnzp{1, -1, 0, 1};
    static constexpr engine::Vector4 pnpn{1, -1, 1, -1};
    static constexpr engine::Vector4 pnpz{1, -1, 1, 0};
    static constexpr engine::Vector4 pnpp{1, -1, 1, 1};
    static constexpr engine::Vector4 pznn{1, 0, -1, -1};
    static constexpr engine::Vector4 pznz{1, 0, -1, 0};
    static constexpr engine::Vector4 pznp{1, 0, -1, 1};
    static constexpr engine::Vector4 pzzn{1, 0, 0, -1};
    static constexpr engine::Vector4 pzzz{1, 0, 0, 0};
    static constexpr engine::Vector4 pzzp{1, 0, 0, 1};
    static constexpr engine::Vector4 pzpn{1, 0, 1, -1};
    static constexpr engine::Vector4 pzpz{1, 0, 1, 0};
    static constexpr engine::Vector4 pzpp{1, 0, 1, 1};
    static constexpr engine::Vector4 ppnn{1, 1, -1, -1};
    static constexpr engine::Vector4 ppnz{1, 1, -1, 0};
    static constexpr engine::Vector4 ppnp{1, 1, -1, 1};
    static constexpr engine::Vector4 ppzn{1, 1, 0, -1};
    static constexpr engine::Vector4 ppzz{1, 1, 0, 0};
    static constexpr engine::Vector4 ppzp{1, 1, 0, 1};
    static constexpr engine::Vector4 pppn{1, 1, 1, -1};
    static constexpr engine::Vector4 pppz{1, 1, 1, 0};
    // Equal in value to I. Names made of p and z also work as masks in Mul: with ppzz as one
    // factor, finite z and w become 0 while x and y stay.
    static constexpr engine::Vector4 pppp{1, 1, 1, 1};

    /// x-г өөрчилнө
    static constexpr engine::Vector4 X(engine::Vector4 v, float x) {
        // v arrives by value, so the caller's vector stays as it was and the change exists only in
        // the result: X of (1, 2, 3, 4) with 9 gives (9, 2, 3, 4).
        return {x, v.y, v.z, v.w};
    }

    /// y-г өөрчилнө
    static constexpr engine::Vector4 Y(engine::Vector4 v, float y) {
        return {v.x, y, v.z, v.w};
    }

    /// z-г өөрчилнө
    static constexpr engine::Vector4 Z(engine::Vector4 v, float z) {
        return {v.x, v.y, z, v.w};
    }

    /// w-г өөрчилнө
    static constexpr engine::Vector4 W(engine::Vector4 v, float w) {
        // The braces are filled in the order x, y, z, w, as in the constants above; a setter that
        // broke this order would still compile, since the values are interchangeable floats.
        return {v.x, v.y, v.z, w};
    }

    /// xy-г өөрчилнө
    static constexpr engine::Vector4 Xy(engine::Vector4 v, float x, float y) {
        // Gives the same as X(Y(v, y), x); the two replace different axes, so their order makes no
        // difference.
        return {x, y, v.z, v.w};
    }

    /// xz-г өөрчилнө
    static constexpr engine::Vector4 Xz(engine::Vector4 v, float x, float z) {
        return {x, v.y, z, v.w};
    }

    /// xw-г өөрчилнө
    static constexpr engine::Vector4 Xw(engine::Vector4 v, float x, float w) {
        // Arguments follow the letters of the name, even where the axes are not neighbours: Xw of
        // (1, 2, 3, 4) with 8 and 9 gives (8, 2, 3, 9).
        return {x, v.y, v.z, w};
    }

    /// yz-г өөрчилнө
    static constexpr engine::Vector4 Yz(engine::Vector4 v, float y, float z) {
        return {v.x, y, z, v.w};
    }

    /// yw-г өөрчилнө
    static constexpr engine::Vector4 Yw(engine::Vector4 v, float y, float w) {
        return {v.x, y, v.z, w};
    }

    /// zw-г өөрчилнө
    static constexpr engine::Vector4 Zw(engine::Vector4 v, float z, float w) {
        return {v.x, v.y, z, w};
    }

    /// xyz-г өөрчилнө
    static constexpr engine::Vector4 Xyz(engine::Vector4 v, float x, float y, float z) {
        // Only w survives from v, so this swaps the first three components and keeps the fourth.
        return {x, y, z, v.w};
    }

    /// xyw-г өөрчилнө
    static constexpr engine::Vector4 Xyw(engine::Vector4 v, float x, float y, float w) {
        return {x, y, v.z, w};
    }

    /// xzw-г өөрчилнө
    static constexpr engine::Vector4 Xzw(engine::Vector4 v, float x, float z, float w) {
        // With (1, 2, 3, 4) and the arguments 7, 8, 9 the result is (7, 2, 8, 9): the second
        // argument goes to z, not to y.
        return {x, v.y, z, w};
    }

    /// yzw-г өөрчилнө
    static constexpr engine::Vector4 Yzw(engine::Vector4 v, float y, float z, float w) {
        return {v.x, y, z, w};
    }

    /// b-д үржинэ
    static constexpr engine::Vector4 Mul(engine::Vector4 a, engine::Vector4 b) {
        // Multiplies axis by axis and does not add up, so this is no dot product: (1, 2, 3, 4) by
        // (2, 2, 0, -1) gives (2, 4, 0, -4). Zero times infinity is NaN, which is what Mul(O,
        // posInf) yields on each axis.
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }

    /// b-д хуваана
    static constexpr engine::Vector4 Div(engine::Vector4 a, engine::Vector4 b) {
        // Floating-point division has no check for zero, unlike the integer Div of V3I, which
        // throws. At run time 1 / 0 gives infinity and 0 / 0 gives NaN, while a zero divisor in a
        // constant expression does not compile. (8, 6, 4, 2) by (2, 3, 4, 2) gives (4, 2, 1, 1).
        return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
    }
};
