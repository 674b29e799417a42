/*
 * Checks a mesh before taking it, so a refused one leaves the old shape alone.
 */
#include "Engine/Physics/MeshCollider.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void MeshCollider::SetMesh(MeshPtr mesh) {
    if (mesh && !Valid(*mesh)) throw std::invalid_argument("a mesh collider needs triangles whose corners exist");
    mesh_ = std::move(mesh);
    // Runs even for the same pointer, whose contents may have changed.
    Reshape();
}

bool MeshCollider::Valid(const engine::Mesh& mesh) {
    const int corners = static_cast<int>(mesh.positions.size());
    return std::ranges::all_of(mesh.triangles, [corners](int index) { return index >= 0 && index < corners; });
}

}  // namespace engine
