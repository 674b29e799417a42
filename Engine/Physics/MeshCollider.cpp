#include "Engine/Physics/MeshCollider.h"

namespace engine {

void MeshCollider::SetMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    Reshape();
}

}  // namespace engine
