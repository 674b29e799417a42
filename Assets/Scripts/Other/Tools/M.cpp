/*
 * Scalar maths on floats and ints: wrapping, rounding, clamping, blending, trigonometry, powers,
 * whole-number functions and temperature units. The functions keep no state here and build on a
 * few helpers. Rounding to an int passes through `ToInt`, which throws when the result does not
 * fit, while factorials, Fibonacci numbers and the product in `LCM` are computed unsigned and
 * wrap. The trigonometric functions without "Rad" in front work in degrees and convert around the
 * standard radian ones.
 */
#include "Other/Tools/M.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"

namespace M {
namespace {

// Floor, unlike truncation, keeps negative input in range: t = -1 with length 3 gives -1 + 3 = 2.
// The clamp catches results that rounding pushes just past an end.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

// A triangle wave of period 2 * length: t = 4 with length 3 gives 3 - |4 - 3| = 2.
float PingPongOf(float t, float length) { return length - std::abs(Repeat(t, length * 2) - length); }

// The range is tested before the cast because casting a float that does not fit an int is
// undefined. Doubles hold both limits exactly.
int ToInt(double value) {
    // The comparison is false for not-a-number too.
    if (!(value >= -2147483648.0 && value < 2147483648.0)) throw std::overflow_error("number does not fit an int");
    return static_cast<int>(value);
}

int Wrapped(std::uint32_t bits) { return static_cast<int>(bits); }

// Unsigned products wrap modulo 2^32, where signed overflow would be undefined. 12! still fits an
// int, and from 34! on the result is 0, as the product then holds 32 factors of two. `n` below 2
// gives 1.
std::uint32_t FactorialBits(int n) {
    std::uint32_t product = 1;
    for (int i = 2; i <= n; ++i) product *= static_cast<std::uint32_t>(i);
    return product;
}

template <class T>
T Extreme(std::span<const T> values, bool smallest) {
    // `min_element` and `max_element` of an empty range give its end, which must not be read,
    // hence the 0.
    if (values.empty()) return 0;
    return smallest ? *std::ranges::min_element(values) : *std::ranges::max_element(values);
}

}  // namespace

// A negative `n` mirrors the positive case: Rep(4, -3) is -Repeat(-4, 3) = -2.
float Rep(float f, float n) { return n >= 0 ? Repeat(f, n) : -Repeat(-f, -n); }

// Shifts the range to start at 0 and back: 6 in 2..5 becomes Rep(4, 3) + 2 = 3.
float Rep(float f, float a, float b) { return Rep(f - a, b - a) + a; }

int RepIdx(int idx, int n) {
    if (n == 0) throw std::out_of_range("wrapped index over no entries");
    // Index -1 over 5 entries gives 4. A negative `n` gives 0 or a negative index.
    return static_cast<int>(Rep(static_cast<float>(idx), static_cast<float>(n)));
}

float PingPong(float f, float n) { return n >= 0 ? PingPongOf(f, n) : -PingPongOf(-f, -n); }

float PingPong(float f, float a, float b) { return PingPong(f - a, b - a) + a; }

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2. The split into
// whole part and fraction runs in double, which holds each float exactly.
float Round(float x) {
    double whole = 0;
    const double fraction = std::modf(static_cast<double>(x), &whole);
    const bool odd = std::fmod(whole, 2.0) != 0;
    if (x >= 0) return fraction == 0.5 ? static_cast<float>(odd ? whole + 1 : whole) : std::floor(x + 0.5f);
    return fraction == -0.5 ? static_cast<float>(odd ? whole - 1 : whole) : std::ceil(x - 0.5f);
}

float Floor(float x) { return std::floor(x); }
float Ceil(float x) { return std::ceil(x); }
float Truncate(float x) { return x >= 0 ? std::floor(x) : std::ceil(x); }
// Rounds away from zero, the opposite of `Truncate`: 1.2 gives 2 and -1.2 gives -2.
float Sgn(float x) { return x >= 0 ? std::ceil(x) : std::floor(x); }
// The default rounding mode of the floating-point environment sends halves to even.
int RoundInt(float f) { return ToInt(std::nearbyint(static_cast<double>(f))); }
int FloorInt(float f) { return ToInt(std::floor(f)); }
int CeilInt(float f) { return ToInt(std::ceil(f)); }
int TruncateInt(float x) { return ToInt(Truncate(x)); }
int SgnInt(float x) { return ToInt(Sgn(x)); }
// Snaps to the grid c + k * b: x = 7 with b = 5 and c = 1 gives 1 + Round(1.2) * 5 = 6. A `b` of 0
// gives not-a-number.
float BaseRound(float x, float b, float c) { return c + Round((x - c) / b) * b; }
float BaseFloor(float x, float b, float c) { return c + std::floor((x - c) / b) * b; }
float BaseCeil(float x, float b, float c) { return c + std::ceil((x - c) / b) * b; }

bool IsZero(float f, float d) { return std::abs(f) <= d; }
bool Apx(float a, float b, float d) { return std::abs(a - b) <= d; }
bool Apx(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000. For 0 and 0 that part is
    // 0, which the strict comparison cannot pass, so the result rests on `Epsilon`.
    return std::abs(b - a) < std::max(0.000001f * std::max(std::abs(a), std::abs(b)), Epsilon * 8);
}
bool IsBet(float f, float a, float b) { return std::min(a, b) <= f && f <= std::max(a, b); }
int Min(int a, int b) { return a < b ? a : b; }
float Min(float a, float b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }
int Min(std::span<const int> vals) { return Extreme(vals, true); }
float Min(std::span<const float> vals) { return Extreme(vals, true); }
int Max(std::span<const int> arr) { return Extreme(arr, false); }
float Max(std::span<const float> arr) { return Extreme(arr, false); }
float Abs(float f) { return std::abs(f); }
float Dis(float a, float b) { return std::abs(a - b); }
// A tie gives `b`.
float Near(float f, float a, float b) { return std::abs(f - a) < std::abs(f - b) ? a : b; }
int Clamp(int f, int a, int b) { return f < a ? a : f > b ? b : f; }
// Not-a-number fails both comparisons and passes through unchanged.
float Clamp(float f, float a, float b) { return f < a ? a : f > b ? b : f; }
float Clamp(float f) { return Clamp(f, -1.0f, 1.0f); }
float ClampN(float f, float n) { return Clamp(f, 0.0f, n); }
float Clamp01(float f) { return f < 0 ? 0 : std::min(f, 1.0f); }
int ClampIdx(int idx, int n) { return Clamp(idx, 0, n - 1); }
// Lands on `b` instead of overshooting: from 9 toward 10 by 3 gives 10. A negative `d` moves away
// from `b`, and the final 0 keeps equal ends in place then.
float Move(float a, float b, float d) { return std::abs(b - a) <= d ? b : a + (b > a ? d : b < a ? -d : 0); }
// Not clamped: 5 from 0..10 to 100..200 gives 150, and 20 gives 300.
float Remap(float f, float a, float b, float a2, float b2) { return a2 + (f - a) / (b - a) * (b2 - a2); }

float Lerp(float a, float b, float t) { return t < 0 ? a : t > 1 ? b : a + (b - a) * t; }
float UncLerp(float a, float b, float t) { return a + (b - a) * t; }
float InvLerp(float a, float b, float t) {
    // The branches clamp rising and falling ranges separately, as "before a" means below it in one
    // and above it in the other. From 10 to 0, t = 7 gives -3 / -10 = 0.3.
    if (a < b) {
        if (t < a) return 0;
        if (t > b) return 1;
    } else {
        if (t < b) return 1;
        if (t > a) return 0;
    }
    return (t - a) / (b - a);
}
float InvUncLerp(float a, float b, float t) { return (t - a) / (b - a); }
float SmoothStep(float a, float b, float t) { return t < 0 ? a : t > 1 ? b : UncSmoothStep(a, b, t); }
float UncSmoothStep(float a, float b, float t) { return a + (b - a) * t * t * (3 - 2 * t); }
float SuperLerp(float a, float b, float a2, float b2, float t) {
    // `Clamp` needs its lower bound first, so `a2` and `b2` are sorted to allow a falling range.
    return UncSuperLerp(a, b, a2, b2, Clamp(t, std::min(a2, b2), std::max(a2, b2)));
}
// The output range comes first here, unlike in `Remap`: t = 15 in 10..20 onto 0..100 gives 50.
float UncSuperLerp(float a, float b, float a2, float b2, float t) { return a + (b - a) * (t - a2) / (b2 - a2); }
// Blends neighbours round by round until one value is left, a Bezier curve over the entries: {0,
// 10, 0} at 0.5 becomes {5, 5}, then 5.
float DegLerp(float t, std::span<const float> arr) {
    if (arr.empty()) return 0;
    std::vector<float> values(arr.begin(), arr.end());
    while (values.size() > 1) {
        // Working upward in place is sound because `values[i]` still holds the previous round's
        // value when it is read.
        for (std::size_t i = 1; i < values.size(); ++i) values[i - 1] = Lerp(values[i - 1], values[i], t);
        values.pop_back();
    }
    return values[0];
}
float Sinerp(float a, float b, float t) { return a + (b - a) * std::sin(t * PI / 2); }
// Half a sine wave: reaches `b` at t = 0.5 and is back at `a` for t = 1, unlike `Sinerp`, which
// ends at `b`.
float SinLerp(float a, float b, float t) { return a + (b - a) * std::sin(t * PI); }
float Coserp(float a, float b, float t) { return a + (b - a) * (1 - std::cos(t * PI / 2)); }
float Berp(float a, float b, float t) {
    // Without the clamp, t above 1 would give `pow` a negative base and the result would be
    // not-a-number.
    t = Clamp01(t);
    const float w = (std::sin(t * PI * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    return a + (b - a) * w;
}
// Starts and ends at `a`: the sine is about 0 at t = 0, and the factor 1 - t is 0 at t = 1.
float Bounce(float a, float b, float t) {
    return a + (b - a) * std::abs(std::sin(2 * PI * (t + 1) * (t + 1)) * (1 - t));
}

float Sin(float degrees) { return std::sin(degrees * DegRad); }
float Cos(float degrees) { return std::cos(degrees * DegRad); }
float Tan(float degrees) { return std::tan(degrees * DegRad); }
float Csc(float degrees) { return 1 / Sin(degrees); }
float Sec(float degrees) { return 1 / Cos(degrees); }
float Cot(float degrees) { return 1 / Tan(degrees); }
float Asin(float f) { return std::asin(f) * RadDeg; }
float Acos(float f) { return std::acos(f) * RadDeg; }
float Atan(float f) { return std::atan(f) * RadDeg; }
float Acsc(float f) { return Asin(1 / f); }
float Asec(float f) { return Acos(1 / f); }
float Acot(float f) { return Atan(1 / f); }
float Atan2(float y, float x) { return std::atan2(y, x) * RadDeg; }
float RadSin(float radians) { return std::sin(radians); }
float RadCos(float radians) { return std::cos(radians); }
float RadTan(float radians) { return std::tan(radians); }
float RadCsc(float radians) { return 1 / std::sin(radians); }
float RadSec(float radians) { return 1 / std::cos(radians); }
float RadCot(float radians) { return 1 / std::tan(radians); }
float RadAsin(float f) { return std::asin(f); }
float RadAcos(float f) { return std::acos(f); }
float RadAtan(float f) { return std::atan(f); }
float RadAcsc(float f) { return std::asin(1 / f); }
float RadAsec(float f) { return std::acos(1 / f); }
float RadAcot(float f) { return std::atan(1 / f); }
float RadAtan2(float y, float x) { return std::atan2(y, x); }

float Pow(float b, float n) { return std::pow(b, n); }
float Pow10(float n) { return std::pow(10.0f, n); }
float Pow2(float n) { return std::pow(2.0f, n); }
float PowNeg1(float n) { return std::pow(-1.0f, n); }
float Exp(float n) { return std::exp(n); }
float Sqrt(float x) { return std::sqrt(x); }
// `pow` gives not-a-number for a negative base with a fractional exponent, so the root is taken of
// the magnitude and the sign put back: -8 gives about -2.
float Cbrt(float x) { return x < 0 ? -std::pow(-x, 0.33333334f) : std::pow(x, 0.33333334f); }
float NthRoot(float x, int n) {
    const float power = 1.0f / static_cast<float>(n);
    // Only odd roots of a negative number are real; an even one stays not-a-number.
    return x < 0 && n > 0 && n % 2 == 1 ? -std::pow(-x, power) : std::pow(x, power);
}
float Log(float x, float b) { return std::log(x) / std::log(b); }
float Lb(float x) { return std::log2(x); }
float Ln(float x) { return std::log(x); }
float Lg(float x) { return std::log10(x); }
// The fraction is dropped first, so 4.9 counts as 4. A power of two shares no bit with the number
// below it: 8 & 7 is 0, while 12 & 11 is 8.
bool IsPow2(float v) {
    const int whole = TruncateInt(v);
    return whole > 0 && (whole & (whole - 1)) == 0;
}
int NxtPow2(float v) {
    const int whole = TruncateInt(v);
    // 2^30 is the largest power of two in an int; past it the doubling loop would overflow.
    if (whole > (1 << 30)) throw std::overflow_error("next power of two does not fit an int");
    int power = 1;
    while (power < whole) power *= 2;
    return power;
}
// 5 lies 1 above 4 and 3 below 8, so it gives 4; 6 is a tie and goes up to 8.
int CloPow2(float v) {
    const int whole = TruncateInt(v);
    if (whole <= 1) return 1;
    // `NxtPow2` would throw here, as 2^31 does not fit an int.
    if (whole > (1 << 30)) return 1 << 30;
    const int next = NxtPow2(static_cast<float>(whole));
    const int previous = next / 2;
    return whole - previous < next - whole ? previous : next;
}
int Factorial(int n) { return Wrapped(FactorialBits(n)); }
// For 5 and 2 this is 120 / 6 = 20. The quotient holds only while both factorials fit an int, so
// up to n = 12.
float Permutation(int n, int k) { return static_cast<float>(Factorial(n)) / static_cast<float>(Factorial(n - k)); }
float Combination(int n, int k) {
    // For 5 and 2 this is 120 / (2 * 6) = 10.
    return static_cast<float>(Factorial(n)) / static_cast<float>(Wrapped(FactorialBits(k) * FactorialBits(n - k)));
}
int Fibonacci(int n) {
    if (n <= 1) return n;
    std::uint32_t previous = 0, current = 1;
    // `exchange` stores the sum in `current` and hands back its old value as the new `previous`.
    // Number 46 is the last to fit an int; number 47 wraps to a negative one.
    for (int i = 2; i <= n; ++i) previous = std::exchange(current, previous + current);
    return Wrapped(current);
}
int GCD(int a, int b) {
    // Magnitudes, so that negative arguments end; the magnitude of the smallest int needs 64 bits.
    std::int64_t x = std::abs(std::int64_t{a}), y = std::abs(std::int64_t{b});
    // Euclid's algorithm, reducing the larger value until one is 0: 12 and 18 become 12 and 6,
    // then 0 and 6, which gives 6. Two zeros give 0.
    while (x != 0 && y != 0) {
        if (x > y) {
            x %= y;
        } else {
            y %= x;
        }
    }
    const std::int64_t divisor = x != 0 ? x : y;
    // Happens only when one argument is the smallest int and the other is that or 0.
    if (divisor > std::numeric_limits<int>::max()) throw std::overflow_error("greatest common divisor of 2^31");
    return static_cast<int>(divisor);
}
int LCM(int a, int b) {
    // `GCD` is 0 for this pair and would be the divisor below.
    if (a == 0 && b == 0) throw std::invalid_argument("least common multiple of 0 and 0");
    // The product wraps before the division, so the result holds only while a * b fits an int. It
    // keeps the product's sign: -4 and 6 give -24 / 2 = -12.
    const int product = Wrapped(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    return product / GCD(a, b);
}
bool IsPrime(int n) {
    if (n <= 1) return false;
    // No proper divisor exceeds n / 2. For 2 and 3 the loop does not run, and they count as prime.
    for (int k = 2; k <= n / 2; ++k) {
        if (n % k == 0) return false;
    }
    return true;
}
// Counts primes from 0, which is why `count` starts at -1: 0 gives 2 and 3 gives 7. A negative `n`
// gives 2.
int Prime(int n) {
    int count = -1;
    for (int i = 2;; ++i) {
        if (IsPrime(i) && ++count >= n) return i;
    }
}
engine::Vector2 QuadraticEquation(float a, float b, float c) {
    // An `a` this close to 0 would make the division below blow up, so the equation is solved as b
    // * x + c = 0, with one root in the first component.
    if (std::abs(a) <= 0.001f) return {std::abs(b) <= 0.001f ? NaN : -c / b, NaN};
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return {NaN, NaN};
    // The "+" root comes first and is the larger one only for positive `a`: 1, -3, 2 gives (2, 1).
    // A zero discriminant gives the same root twice.
    return {(-b + std::sqrt(disc)) / (2 * a), (-b - std::sqrt(disc)) / (2 * a)};
}
float PerlinNoise(float x, float y) { return engine::Random::Perlin(x, y); }

float Ck(float f) { return f + 273.15f; }
// The order matters: `f * 9` makes the division a float one, while 9 / 5 on its own would be the
// int 1. 100 gives 212.
float Cf(float f) { return f * 9 / 5 + 32; }
float Kc(float f) { return f - 273.15f; }
float Kf(float f) { return (f - 273.15f) * 9 / 5 + 32; }
float Fc(float f) { return (f - 32) * 5 / 9; }
float Fk(float f) { return (f - 32) * 5 / 9 + 273.15f; }

}  // namespace M
