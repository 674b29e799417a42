/*
 * Draws random numbers, points and rotations from one shared generator, so an added or dropped
 * call shifts the results that follow.
 */
#include "Engine/Core/Random.h"

#include <glm/gtc/noise.hpp>
#include <random>

namespace engine::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so the ranges are our own.
std::mt19937_64 generator;

template <class V>
V InsideUnitBall() {
    V point;
    // Points outside the ball are drawn again, as normalising points of a whole cube would favour
    // its corners; those near zero have no dependable direction.
    do {
        for (int axis = 0; axis < V::kSize; ++axis) point[axis] = Range(-1.0f, 1.0f);
    } while (Dot(point, point) > 1 || Dot(point, point) < 1e-8f);
    return point;
}

}  // namespace

void Seed(std::uint64_t seed) { generator.seed(seed); }

float Value() {
    constexpr int kBits = 24;
    // A float holds 24 bits exactly, and dividing by 2^24 - 1 rather than 2^24 lets the result
    // reach 1.
    return static_cast<float>(generator() >> (64 - kBits)) / ((1 << kBits) - 1);
}

float Range(float min, float max) { return min + (max - min) * Value(); }

int Range(int min, int max) {
    // In 64 bits the span cannot overflow. Range(5, 2) has a span of -3 and gives 5, 4 or 3.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) return min;
    const auto step = static_cast<std::int64_t>(generator() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + step : min - step);
}

Vector2 InsideUnitCircle() { return InsideUnitBall<Vector2>(); }

Vector3 InsideUnitSphere() { return InsideUnitBall<Vector3>(); }

Vector3 OnUnitSphere() { return Normalized(InsideUnitSphere()); }

Quaternion Rotation() {
    const Vector4 q = Normalized(InsideUnitBall<Vector4>());
    return {q.x, q.y, q.z, q.w};
}

float Perlin(float x, float y) { return glm::perlin(glm::vec2(x, y)) / 2 + 0.5f; }

}  // namespace engine::Random
