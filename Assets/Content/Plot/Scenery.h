#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/Object.h"

namespace content {

/// Shapes gathered into one mesh that carries their colours on its corners, for scenery that never moves: the whole
/// gathering is drawn as one, however many parts it has.
///
/// Sizes, centres and angles mean what they mean for `Shapes::Add`, in the space of the object that will draw it.
class Scenery {
public:
    Scenery();

    void Add(const engine::MeshPtr& shape, engine::Color color, engine::Vector3 centre, engine::Vector3 size,
             engine::Vector3 eulerAngles = {});
    /// A block standing on `base`, the middle of its bottom face, turned by `turn` degrees about y.
    void Stand(engine::Color color, engine::Vector3 base, engine::Vector3 size, float turn = 0);
    /// Everything another gathering holds, moved by `offset` and turned by `turn` degrees about y.
    void Add(const Scenery& other, engine::Vector3 offset, float turn = 0);

    bool Empty() const { return mesh_->triangles.empty(); }
    int Triangles() const { return static_cast<int>(mesh_->triangles.size() / 3); }
    const engine::MeshPtr& Mesh() const { return mesh_; }

    /// A child of `parent` at `at` drawing what was gathered so far. Far scenery may leave shadows out: what it would
    /// cast falls on nothing the player watches, and nothing near casts onto it, while each pixel that takes
    /// shadows costs the renderer a look into the shadow map.
    engine::Ref<engine::Object> Place(engine::Ref<engine::Object> parent, std::string name, engine::Vector3 at = {},
                                      bool castShadows = true, bool receiveShadows = true) const;
    /// The same cut into squares `cell` wide on the ground, a mesh each under one child of `parent`, so that what
    /// lies out of view is left out square by square. Each triangle goes to the square its middle lies in.
    engine::Ref<engine::Object> PlaceInCells(engine::Ref<engine::Object> parent, std::string name, float cell,
                                             bool castShadows = true, bool receiveShadows = true) const;

private:
    engine::MeshPtr mesh_;
};

}  // namespace content
