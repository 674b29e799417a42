#pragma once

#include <cstdint>

#include "Engine/Core/Quaternion.h"

/// The one generator of the process. A seed gives the same numbers on every platform.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// 0..1, both ends included.
float Value();
/// Both ends included.
float Range(float min, float max);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

/// Smooth noise in about 0..1. It depends on the point alone, not on the generator.
float Perlin(float x, float y);

}  // namespace engine::Random
