#pragma once

#include <initializer_list>

#include "Engine/Graphics/Mesh.h"
#include "Engine/Navigation/NavMeshData.h"

namespace tests {

/// A level floor of `width` along x and `depth` along z, centred on the origin, facing up.
inline engine::MeshPtr Floor(float width, float depth) {
    auto mesh = std::make_shared<engine::Mesh>();
    const float x = width / 2, z = depth / 2;
    mesh->positions = {{-x, 0, -z}, {-x, 0, z}, {x, 0, z}, {x, 0, -z}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

/// A closed box standing on y = 0.
inline engine::MeshPtr Block(engine::Vector3 center, engine::Vector3 size) {
    auto mesh = std::make_shared<engine::Mesh>();
    const engine::Vector3 low = center - engine::Vector3{size.x / 2, 0, size.z / 2};
    const engine::Vector3 high = low + size;
    for (int i = 0; i < 8; ++i) {
        mesh->positions.push_back({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
    }
    // Top (facing up), bottom, then the four sides.
    mesh->triangles = {2, 6, 7, 2, 7, 3, 0, 1, 5, 0, 5, 4, 0, 4, 6, 0, 6, 2,
                       1, 3, 7, 1, 7, 5, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    return mesh;
}

inline engine::NavMeshDataPtr Bake(std::initializer_list<engine::MeshPtr> meshes,
                                   const engine::NavMeshBakeSettings& settings = {}) {
    std::vector<engine::NavMeshSource> sources;
    for (const engine::MeshPtr& mesh : meshes) sources.push_back({mesh.get()});
    return engine::NavMeshData::Bake(sources, settings);
}

}  // namespace tests
