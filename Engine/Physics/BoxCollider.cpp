/*
 * Stores centre and size, and asks for a new shape only on real changes.
 */
#include "Engine/Physics/BoxCollider.h"

namespace engine {

void BoxCollider::SetCenter(Vector3 center) {
    if (std::exchange(center_, center) != center) Reshape();
}

void BoxCollider::SetSize(Vector3 size) {
    if (std::exchange(size_, size) != size) Reshape();
}

}  // namespace engine
