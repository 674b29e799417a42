#pragma once

#include "Engine/Graphics/Mesh.h"
#include "Engine/Physics/Collider.h"

namespace engine {

/// The triangles of a mesh. Static, it is exact, and rays pass through a triangle from behind, so a ray that starts
/// inside a closed mesh leaves it unseen. On a body, or as a trigger, it stands for the mesh's convex hull.
class MeshCollider final : public Collider {
public:
    /// Empty at first, which collides with nothing.
    const MeshPtr& Mesh() const { return mesh_; }
    /// The collider copies the mesh when it next builds its shape; set it again after changing the mesh. Throws
    /// `std::invalid_argument` for a triangle with a corner that the mesh does not have.
    void SetMesh(MeshPtr mesh);

    /// Whether every triangle's corners are among the mesh's positions.
    static bool Valid(const engine::Mesh& mesh);

private:
    MeshPtr mesh_;
};

}  // namespace engine
