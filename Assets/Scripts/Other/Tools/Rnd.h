#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Random.h"

/// Declares how many members an enumeration has, for `Rnd::Enum`: its members must run from 0 to count - 1.
template <class E>
inline constexpr int kEnumCount = 0;

/// Chance, from the engine's one generator. Every call draws anew.
namespace Rnd {

/// 0..1, both ends included.
float Val();
/// 0 or 1.
int ValI();
/// -1..1.
float Val1();
/// -1, 0 or 1.
int Val1I();
/// -1 or +1.
int Sign();
bool Bool();
/// 0..360.
float Ang();
float N(float n);
/// True with the chance `p`.
bool P(float p);
/// Both ends included.
float Rng(float a, float b);
/// `b` is excluded; `a` when the range is empty.
int Rng(int a, int b);
/// Both ends included.
int RngIn(int a, int b);
/// 0..n-1; 0 for `n` of 1 or less.
int Idx(int n);
/// 0..n-1 but not `i` (a negative `i` stands for n - 1); 0 for `n` below 2.
int Idx(int n, int i);
/// Any point of the box between `a` and `b`.
engine::Vector3 Pos(engine::Vector3 a, engine::Vector3 b);
engine::Quaternion Rot();
/// Spread evenly over all rotations.
engine::Quaternion RotUniform();
engine::Vector3 OnUnitSphere();
engine::Vector3 InUnitSphere();
engine::Vector2 InUnitCircle();
/// Zero when the drawn point is too short to have a direction.
engine::Vector2 OnUnitCircle();
/// Opaque, with red, green and blue drawn in that order.
engine::Color Col();
/// Opaque, from a hue, saturation and value each in 0..1.
engine::Color ColA();
engine::Color ColHSV(float hMin, float hMax, float sMin = 0, float sMax = 1, float vMin = 0, float vMax = 1,
                     float aMin = 1, float aMax = 1);

template <class T>
const T& Select(const T& a, const T& b) {
    return Val() < 0.5f ? a : b;
}

/// `a` with the chance `p`.
template <class T>
const T& Select(float p, const T& a, const T& b) {
    return Val() < p ? a : b;
}

/// Any member of an enumeration that declares `kEnumCount`.
template <class T>
T Enum() {
    static_assert(kEnumCount<T> > 0, "declare kEnumCount for this enumeration");
    return static_cast<T>(Idx(kEnumCount<T>));
}

/// One entry; `std::out_of_range` for an empty list.
template <class T>
const T& List(const std::vector<T>& lis) {
    if (lis.empty()) throw std::out_of_range("random pick from an empty list");
    return lis[static_cast<std::size_t>(Idx(static_cast<int>(lis.size())))];
}

/// `n` picks. From a list of at least `n` entries they are `n` distinct values (`std::invalid_argument` when it holds
/// fewer); from a shorter list, repeats are allowed.
template <class T>
std::vector<T> List(const std::vector<T>& lis, int n) {
    std::vector<T> picks;
    if (n <= 0) return picks;
    const auto wanted = static_cast<std::size_t>(n);
    if (lis.size() < wanted) {
        for (int i = 0; i < n; ++i) picks.push_back(List(lis));
        return picks;
    }
    std::vector<T> distinct;
    for (const T& entry : lis) {
        if (std::ranges::find(distinct, entry) == distinct.end()) distinct.push_back(entry);
        if (distinct.size() == wanted) break;
    }
    if (distinct.size() < wanted) throw std::invalid_argument("fewer distinct values than picks");
    while (picks.size() < wanted) {
        const T& pick = List(lis);
        if (std::ranges::find(picks, pick) == picks.end()) picks.push_back(pick);
    }
    return picks;
}

}  // namespace Rnd
