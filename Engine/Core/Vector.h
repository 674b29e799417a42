/*
 * Vectors of two, three and four components share one set of operators, written once against
 * `kSize`, `Scalar` and `operator[]`. The arithmetic goes through `detail::EachAxis`, which builds
 * a result axis by axis. `Dot` feeds `Length`, and that in turn feeds `Distance`, `Normalized` and
 * `MoveTowards`. Where a second operand is a `type_identity_t`, the type comes from the first
 * operand alone, so `v += {1, 0, 0}` compiles.
 */
#pragma once

#include <cmath>
#include <type_traits>

// Space is left-handed: x right, y up, z forward.
namespace engine {

template <class T>
struct BasicVector2 {
    using Scalar = T;
    static constexpr int kSize = 2;
    T x = 0, y = 0;

    // An axis other than 0 gives the last component; the index is not range-checked.
    constexpr T& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr T operator[](int axis) const { return axis == 0 ? x : y; }
    constexpr bool operator==(const BasicVector2&) const = default;
};

template <class T>
struct BasicVector3 {
    using Scalar = T;
    static constexpr int kSize = 3;
    T x = 0, y = 0, z = 0;

    constexpr T& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr T operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const BasicVector3&) const = default;
};

struct Vector4 {
    using Scalar = float;
    static constexpr int kSize = 4;
    float x = 0, y = 0, z = 0, w = 0;

    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : axis == 2 ? z : w; }
    constexpr bool operator==(const Vector4&) const = default;
};

using Vector2 = BasicVector2<float>;
using Vector2Int = BasicVector2<int>;
using Vector3 = BasicVector3<float>;
using Vector3Int = BasicVector3<int>;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

inline constexpr float kPi = 3.14159265358979f;
constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }
// NaN fails both comparisons and comes back as NaN.
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// `t` is clamped to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }

/// Any of the vectors above, and `Color`.
template <class V>
concept AnyVector = requires {
    V::kSize;
};

namespace detail {

// Calls `value` once for each axis, in rising order. The branches must be `if constexpr`: a
// two-component `V` could not be built from three or four values, so the other branches must not
// be compiled for it.
template <class V, class F>
constexpr V EachAxis(F value) {
    if constexpr (V::kSize == 2) return {value(0), value(1)};
    if constexpr (V::kSize == 3) return {value(0), value(1), value(2)};
    if constexpr (V::kSize == 4) return {value(0), value(1), value(2), value(3)};
}

}  // namespace detail

// clang-format off
template <AnyVector V> constexpr V operator+(V a, V b) { return detail::EachAxis<V>([&](int i) { return a[i] + b[i]; }); }
template <AnyVector V> constexpr V operator-(V a, V b) { return detail::EachAxis<V>([&](int i) { return a[i] - b[i]; }); }
template <AnyVector V> constexpr V operator-(V a) { return V{} - a; }
// Axis by axis, not a dot product: {1, 2, 3} * {4, 5, 6} is {4, 10, 18}, while `Dot` gives 32.
template <AnyVector V> constexpr V operator*(V a, V b) { return detail::EachAxis<V>([&](int i) { return a[i] * b[i]; }); }
template <AnyVector V> constexpr V operator*(V a, typename V::Scalar k) { return detail::EachAxis<V>([&](int i) { return a[i] * k; }); }
template <AnyVector V> constexpr V operator*(typename V::Scalar k, V a) { return a * k; }
// Integer vectors divide as integers, towards zero: {-3, 5} / 2 is {-1, 2}. For them `k` must not
// be 0.
template <AnyVector V> constexpr V operator/(V a, typename V::Scalar k) { return detail::EachAxis<V>([&](int i) { return a[i] / k; }); }
template <AnyVector V> constexpr V& operator+=(V& a, std::type_identity_t<V> b) { return a = a + b; }
template <AnyVector V> constexpr V& operator-=(V& a, std::type_identity_t<V> b) { return a = a - b; }
template <AnyVector V> constexpr V& operator*=(V& a, typename V::Scalar k) { return a = a * k; }
template <AnyVector V> constexpr V& operator/=(V& a, typename V::Scalar k) { return a = a / k; }
template <AnyVector V> constexpr V Min(V a, V b) { return detail::EachAxis<V>([&](int i) { return a[i] < b[i] ? a[i] : b[i]; }); }
template <AnyVector V> constexpr V Max(V a, V b) { return detail::EachAxis<V>([&](int i) { return a[i] > b[i] ? a[i] : b[i]; }); }
// clang-format on

template <AnyVector V>
constexpr float Dot(V a, std::type_identity_t<V> b) {
    // Components become floats before they are multiplied, so large integer vectors lose precision
    // rather than overflow.
    float sum = 0;
    for (int i = 0; i < V::kSize; ++i) sum += static_cast<float>(a[i]) * static_cast<float>(b[i]);
    return sum;
}

template <AnyVector V>
float Length(V v) {
    return std::sqrt(Dot(v, v));
}

template <AnyVector V>
float Distance(V a, std::type_identity_t<V> b) {
    return Length(a - b);
}

/// Zero for a vector too short to have a direction.
template <AnyVector V>
V Normalized(V v) {
    // {3, 0, 4} has length 5 and gives {0.6, 0, 0.8}. The threshold also keeps the division away
    // from zero.
    const float length = Length(v);
    return length > 1e-5f ? v / length : V{};
}

/// `t` is clamped to 0..1.
template <AnyVector V>
constexpr V Lerp(V from, std::type_identity_t<V> to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Never passes `to`; a negative step moves away from it.
template <AnyVector V>
V MoveTowards(V from, std::type_identity_t<V> to, float step) {
    // From 0 towards 10, a step of 3 gives 3, a step of 12 gives 10 and a step of -3 gives -3.
    // Distance 0 needs its own test, because a negative step fails `distance <= step` and would go
    // on to divide by zero.
    const float distance = Distance(from, to);
    return distance == 0 || distance <= step ? to : from + (to - from) / distance * step;
}

// The order of the operands sets the sign: `kRight` with `kUp` gives `kForward`, and swapping them
// gives its opposite.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace engine
