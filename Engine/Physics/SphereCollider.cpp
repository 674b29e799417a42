/*
 * Stores new sphere dimensions and asks for a reshape only when a value really differs.
 */
#include "Engine/Physics/SphereCollider.h"

namespace engine {

void SphereCollider::SetCenter(Vector3 center) {
    if (std::exchange(center_, center) != center) Reshape();
}

void SphereCollider::SetRadius(float radius) {
    if (std::exchange(radius_, radius) != radius) Reshape();
}

}  // namespace engine
