#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Graphics/Asset.h"

namespace engine {

/// Triangles, whose front is the side from which their corners run clockwise. Each of the optional arrays is either
/// empty or as long as `positions`.
struct Mesh : Asset {
    std::vector<Vector3> positions;
    /// Three indices into `positions` each.
    std::vector<int> triangles;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    /// Multiplied with the material's colour.
    std::vector<Color32> colors;

    /// Gives each vertex the mean normal of the triangles that share it.
    void RecalculateNormals();
    Bounds CalculateBounds() const;
    /// `CalculateBounds`, kept until the mesh is marked changed.
    const Bounds& LocalBounds() const;

private:
    mutable Bounds bounds_;
    mutable std::uint64_t boundsVersion_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
