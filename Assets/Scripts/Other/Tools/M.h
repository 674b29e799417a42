#pragma once

#include <limits>
#include <span>

#include "Engine/Core/Vector.h"

/// Scalar maths: constants, wrapping, rounding, clamping, interpolation and easing, trigonometry in degrees (and in
/// radians for the `Rad` forms), powers, logarithms and small number theory. Single precision unless stated.
///
/// Results outside a function's domain are not-a-number. Integer results that do not fit 32 bits wrap where the
/// function says so; a float that is turned into an integer and does not fit is `std::overflow_error`.
namespace M {

inline constexpr float PI = 3.1415927f;
inline constexpr float e = 2.7182817f;
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float MaxVal = std::numeric_limits<float>::max();
inline constexpr float MinVal = -std::numeric_limits<float>::max();
inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
inline constexpr float NegInf = -std::numeric_limits<float>::infinity();
inline constexpr float PosInf = std::numeric_limits<float>::infinity();
inline constexpr float GoldenRatio = 1.618034f;
inline constexpr float Sqrt2 = 1.4142135f;
inline constexpr float Sqrt3 = 1.7320508f;
inline constexpr float Sqrt5 = 2.236068f;
inline constexpr float Sqrt6 = 2.4494898f;
inline constexpr float Sqrt7 = 2.6457512f;
inline constexpr float Sqrt8 = 2.828427f;
inline constexpr float DegRad = 0.017453292f;
inline constexpr float RadDeg = 57.29578f;
inline constexpr float KmMi = 0.6213712f;
inline constexpr float MiKm = 1.609344f;
inline constexpr float MFt = 3.28084f;
inline constexpr float FtM = 0.3048f;
inline constexpr float CmIn = 0.39370078f;
inline constexpr float InCm = 2.54f;
inline constexpr float KgLbs = 2.2046225f;
inline constexpr float LbsKg = 0.45359236f;
inline constexpr float LOz = 33.814022f;
inline constexpr float OzL = 0.02957353f;

/// `f` wrapped into 0..n (n..0 for a negative span); a span of 0 gives not-a-number.
float Rep(float f, float n);
/// `f` wrapped into the span from `a` to `b`.
float Rep(float f, float a, float b);
/// `idx` modulo `n`, in 0..n-1 for a positive `n` (-1 gives n - 1). `std::out_of_range` for `n` of 0.
int RepIdx(int idx, int n);
/// A triangle wave from 0 to `n` and back.
float PingPong(float f, float n);
/// A triangle wave between `a` and `b`: `a` at `a`, `b` at `b`, `a` again at 2b - a.
float PingPong(float f, float a, float b);

/// Halves go to the even neighbour.
float Round(float x);
float Floor(float x);
float Ceil(float x);
/// Toward zero.
float Truncate(float x);
/// Away from zero.
float Sgn(float x);
/// Halves go to the even neighbour, rounded in double precision.
int RoundInt(float f);
int FloorInt(float f);
int CeilInt(float f);
int TruncateInt(float x);
int SgnInt(float x);
/// `x` snapped to the grid of step `b` through `c`.
float BaseRound(float x, float b, float c);
float BaseFloor(float x, float b, float c);
float BaseCeil(float x, float b, float c);

bool IsZero(float f, float d);
bool Apx(float a, float b, float d);
/// Equal up to a relative error of 1e-6, or a few of the smallest floats near zero.
bool Apx(float a, float b);
/// Ends included, in either order.
bool IsBet(float f, float a, float b);
int Min(int a, int b);
float Min(float a, float b);
int Max(int a, int b);
float Max(float a, float b);
/// 0 for no values.
int Min(std::span<const int> vals);
float Min(std::span<const float> vals);
int Max(std::span<const int> arr);
float Max(std::span<const float> arr);
float Abs(float f);
float Dis(float a, float b);
/// A tie gives `b`.
float Near(float f, float a, float b);
/// `a` is the lower bound: the two are not reordered. Not-a-number stays.
int Clamp(int f, int a, int b);
float Clamp(float f, float a, float b);
/// To -1..1.
float Clamp(float f);
float ClampN(float f, float n);
float Clamp01(float f);
int ClampIdx(int idx, int n);
float Move(float a, float b, float d);
/// Unclamped.
float Remap(float f, float a, float b, float a2, float b2);

/// `t` is clamped to 0..1.
float Lerp(float a, float b, float t);
float UncLerp(float a, float b, float t);
/// Where `t` lies from `a` to `b`, clamped to 0..1.
float InvLerp(float a, float b, float t);
float InvUncLerp(float a, float b, float t);
float SmoothStep(float a, float b, float t);
float UncSmoothStep(float a, float b, float t);
/// `t` is clamped into the range between `a2` and `b2` (either order), then mapped from that range onto `a`..`b`.
float SuperLerp(float a, float b, float a2, float b2, float t);
float UncSuperLerp(float a, float b, float a2, float b2, float t);
/// The Bézier curve of the control values `arr` at `t` (clamped); 0 for no values.
float DegLerp(float t, std::span<const float> arr);
/// Eases out.
float Sinerp(float a, float b, float t);
/// A hump: `a` at t 0 and 1, `b` at t 0.5.
float SinLerp(float a, float b, float t);
/// Eases in.
float Coserp(float a, float b, float t);
/// Overshoots `b` and settles; `t` is clamped.
float Berp(float a, float b, float t);
float Bounce(float a, float b, float t);

float Sin(float degrees);
float Cos(float degrees);
float Tan(float degrees);
float Csc(float degrees);
float Sec(float degrees);
float Cot(float degrees);
/// The arc functions answer in degrees; `Acsc`, `Asec` and `Acot` are those of 1 / f.
float Asin(float f);
float Acos(float f);
float Atan(float f);
float Acsc(float f);
float Asec(float f);
float Acot(float f);
float Atan2(float y, float x);
float RadSin(float radians);
float RadCos(float radians);
float RadTan(float radians);
float RadCsc(float radians);
float RadSec(float radians);
float RadCot(float radians);
float RadAsin(float f);
float RadAcos(float f);
float RadAtan(float f);
float RadAcsc(float f);
float RadAsec(float f);
float RadAcot(float f);
float RadAtan2(float y, float x);

float Pow(float b, float n);
float Pow10(float n);
float Pow2(float n);
/// Not-a-number for a non-whole `n`.
float PowNeg1(float n);
float Exp(float n);
float Sqrt(float x);
/// Keeps the sign of a negative `x`.
float Cbrt(float x);
/// For a negative `x` and a positive odd `n`, the negated root of -x.
float NthRoot(float x, int n);
float Log(float x, float b);
float Lb(float x);
float Ln(float x);
float Lg(float x);
/// `v` is truncated to an integer first.
bool IsPow2(float v);
/// The nearest power of two (the larger one on a tie); 1 below 2.
int CloPow2(float v);
/// The smallest power of two not below `v`; 1 below 2.
int NxtPow2(float v);
/// Wraps past 12!.
int Factorial(int n);
/// n! / (n - k)!, the factorials wrapping as in `Factorial`.
float Permutation(int n, int k);
float Combination(int n, int k);
/// Wraps past F(46).
int Fibonacci(int n);
/// Of the magnitudes; the other value when one is 0. `std::overflow_error` when the result does not fit.
int GCD(int a, int b);
/// a·b (wrapping) over the greatest common divisor. `std::invalid_argument` when both are 0.
int LCM(int a, int b);
bool IsPrime(int n);
/// The prime at zero-based position `n`: 2, 3, 5, 7 …
int Prime(int n);
/// The roots of a·x² + b·x + c = 0, (-b + √disc) / 2a first; not-a-number for a root that is missing.
engine::Vector2 QuadraticEquation(float a, float b, float c);
/// Smooth noise in about 0..1.
float PerlinNoise(float x, float y);

float Ck(float f);
float Cf(float f);
float Kc(float f);
float Kf(float f);
float Fc(float f);
float Fk(float f);

}  // namespace M
