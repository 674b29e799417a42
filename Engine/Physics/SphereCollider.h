#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Physics/Collider.h"

namespace engine {

/// A ball. An unevenly scaled object makes it as large as its largest scale allows, never an ellipsoid.
class SphereCollider final : public Collider {
public:
    /// In the object's own space, before its scale.
    Vector3 Center() const { return center_; }
    void SetCenter(Vector3 center);
    /// 0.5 at first.
    float Radius() const { return radius_; }
    void SetRadius(float radius);

private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
