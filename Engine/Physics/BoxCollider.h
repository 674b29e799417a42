#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Physics/Collider.h"

namespace engine {

/// A box along its object's axes.
class BoxCollider final : public Collider {
public:
    /// In the object's own space, before its scale.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    /// The full edge lengths in the object's own space; 1 × 1 × 1 at first.
    Vector3 Size() const { return size_; }
    void SetSize(Vector3 size);

private:
    Vector3 center_;
    Vector3 size_{1, 1, 1};
};

}  // namespace engine
