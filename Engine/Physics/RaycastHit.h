#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector.h"

namespace engine {

class Collider;

/// What a cast met. A sphere cast reports what it overlaps at its start with distance 0 and the normal facing back
/// along the cast.
struct RaycastHit {
    Vector3 point;
    /// Of the surface that was hit, pointing out of it.
    Vector3 normal;
    /// From the cast's origin, in world units.
    float distance = 0;
    Ref<Collider> collider;
};

}  // namespace engine
