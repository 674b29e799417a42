#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Geometry.h"

namespace engine {

struct Mesh;
class Object;

/// How the walkable area is found. Lengths in metres, the slope in degrees.
struct NavMeshBakeSettings {
    /// Edges are kept this far from walls and drops, rounded up to whole cells.
    float agentRadius = 0.5f;
    /// Less head room than this is not walkable.
    float agentHeight = 2;
    /// The tallest step that still joins two surfaces.
    float agentClimb = 0.4f;
    /// Steeper surfaces are not walkable.
    float agentSlope = 45;
    /// The grid on which the geometry is sampled: across, and up.
    float cellSize = 1.0f / 6;
    float cellHeight = 0.1f;
    /// Walkable islands smaller than this, in square metres, are dropped.
    float minIslandArea = 2;
};

/// One mesh to bake, placed by `matrix` in the space of the data that it becomes part of.
struct NavMeshSource {
    const Mesh* mesh = nullptr;
    Matrix matrix;
};

/// A walkable area baked once from geometry and placed, as often as wanted, by `NavMesh::Add`. Immutable, so one
/// baked piece may be shared by every template and copy that needs it.
class NavMeshData {
public:
    /// Upward faces of the sources become walkable. Never null; empty, with a warning, when nothing is walkable.
    static std::shared_ptr<const NavMeshData> Bake(std::span<const NavMeshSource> sources,
                                                   const NavMeshBakeSettings& settings = {});
    /// Bakes the meshes of `root` and its descendants, in `root`'s own space, so that the data can be added where
    /// `root` stands. `meshOf` tells an object's mesh, or null. Objects whose own flag is off are left out, with
    /// their subtrees.
    static std::shared_ptr<const NavMeshData> Bake(const Object& root,
                                                   const std::function<const Mesh*(const Object&)>& meshOf,
                                                   const NavMeshBakeSettings& settings = {});

    bool IsEmpty() const { return polygonCount_ == 0; }
    int PolygonCount() const { return polygonCount_; }
    /// Of the walkable surface, in the data's own space.
    const Bounds& Extent() const { return extent_; }
    const NavMeshBakeSettings& Settings() const { return settings_; }

private:
    friend class NavMesh;

    NavMeshData() = default;

    NavMeshBakeSettings settings_;
    /// One tile in the navigation library's own layout, without a search tree, so that a copy of it can be moved
    /// and turned by rewriting its vertices alone.
    std::vector<unsigned char> tile_;
    int polygonCount_ = 0;
    Bounds extent_;
};

using NavMeshDataPtr = std::shared_ptr<const NavMeshData>;

}  // namespace engine
