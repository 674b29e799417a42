#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

/// A contact between two colliders that are not triggers, as one side is told of it.
struct Collision {
    /// The other side.
    Ref<Collider> collider;
    /// The other collider's object.
    Ref<Object> object;
    /// Empty when the other side is static.
    Ref<Rigidbody> body;
    /// Where they touch, in world space; zero when they part.
    Vector3 point;
    /// Out of the other side, towards this one; zero when they part.
    Vector3 normal;
};

}  // namespace engine
