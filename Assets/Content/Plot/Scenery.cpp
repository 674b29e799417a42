/*
 * Gathers coloured shapes into one growing mesh and hands copies of it to scene objects. Both
 * forms of adding append corners, normals and colours in step, then shift the incoming triangle
 * indices past the corners already held. Placing leaves the gathering unchanged, either as one
 * object or cut into ground squares that are themselves small gatherings.
 */
#include "Content/Plot/Scenery.h"

#include <cmath>
#include <map>
#include <utility>

#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Graphics/MeshRenderer.h"

namespace content {

using namespace engine;

Scenery::Scenery() : mesh_(std::make_shared<engine::Mesh>()) {}

// Each corner is stretched, then turned, then moved. No part of `size` may be zero, since the
// normals are divided by it; flat tiles therefore pass 1 for y.
void Scenery::Add(const MeshPtr& shape, Color color, Vector3 centre, Vector3 size, Vector3 eulerAngles) {
    const Quaternion turn = Quaternion::Euler(eulerAngles);
    const Color32 corner = Color32::From(color);
    // Read before any corner is pushed: with 24 corners held, the shape's index 0 becomes 24.
    const int first = static_cast<int>(mesh_->positions.size());
    for (std::size_t i = 0; i < shape->positions.size(); ++i) {
        mesh_->positions.push_back(turn * (shape->positions[i] * size) + centre);
        // A normal follows the inverse of the stretch, so that it stays upright on a face that was stretched.
        const Vector3 normal = i < shape->normals.size() ? shape->normals[i] : Vector3{0, 1, 0};
        mesh_->normals.push_back(Normalized(turn * Vector3{normal.x / size.x, normal.y / size.y, normal.z / size.z}));
        mesh_->colors.push_back(corner);
    }
    for (const int index : shape->triangles) mesh_->triangles.push_back(first + index);
}

void Scenery::Stand(Color color, Vector3 base, Vector3 size, float turn) {
    Add(Shapes::Block(), color, base + Vector3{0, size.y / 2, 0}, size, {0, turn, 0});
}

void Scenery::Add(const Scenery& other, Vector3 offset, float turn) {
    const Quaternion rotation = Quaternion::Euler({0, turn, 0});
    const engine::Mesh& from = *other.mesh_;
    const int first = static_cast<int>(mesh_->positions.size());
    for (std::size_t i = 0; i < from.positions.size(); ++i) {
        mesh_->positions.push_back(rotation * from.positions[i] + offset);
        // A turn alone keeps a normal's length, so nothing is normalized again here.
        mesh_->normals.push_back(rotation * from.normals[i]);
        mesh_->colors.push_back(from.colors[i]);
    }
    for (const int index : from.triangles) mesh_->triangles.push_back(first + index);
}

Ref<Object> Scenery::Place(Ref<Object> parent, std::string name, Vector3 at, bool castShadows,
                           bool receiveShadows) const {
    const Ref<Object> object = parent->AddChild(std::move(name), at);
    // The object gets its own copy, so shapes added later don't change what is already placed.
    const auto mesh = std::make_shared<engine::Mesh>(*mesh_);
    const Ref<MeshRenderer> renderer = object->Add<MeshRenderer>(mesh, Materials::Of(Color{1, 1, 1, 1}));
    renderer->castShadows = castShadows;
    renderer->receiveShadows = receiveShadows;
    return object;
}

Ref<Object> Scenery::PlaceInCells(Ref<Object> parent, std::string name, float cell, bool castShadows,
                                  bool receiveShadows) const {
    const Ref<Object> holder = parent->AddChild(std::move(name));
    std::map<std::pair<int, int>, Scenery> cells;
    const engine::Mesh& from = *mesh_;
    for (std::size_t t = 0; t + 2 < from.triangles.size(); t += 3) {
        Vector3 middle;
        for (std::size_t k = 0; k < 3; ++k)
            middle += from.positions[static_cast<std::size_t>(from.triangles[t + k])] / 3;
        // Floor, not a plain cast, keeps squares equal across zero: with `cell` 24, x = -5 falls
        // in square -1 and x = 5 in square 0, where truncation would put both in 0.
        engine::Mesh& to =
            *cells[{static_cast<int>(std::floor(middle.x / cell)), static_cast<int>(std::floor(middle.z / cell))}]
                 .mesh_;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto index = static_cast<std::size_t>(from.triangles[t + k]);
            // Corners are not shared between triangles, so one that crosses a border stays whole
            // in its square.
            to.triangles.push_back(static_cast<int>(to.positions.size()));
            to.positions.push_back(from.positions[index]);
            to.normals.push_back(from.normals[index]);
            to.colors.push_back(from.colors[index]);
        }
    }
    for (const auto& [key, part] : cells) part.Place(holder, "Cell", {}, castShadows, receiveShadows);
    return holder;
}

}  // namespace content
