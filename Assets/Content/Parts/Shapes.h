#pragma once

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The low-poly meshes that everything is made of, each built once and shared, and the one call that places them.
///
/// Every shape fills a unit box centred on its origin (−0.5 to 0.5 on each axis) and has flat faces. Shapes that
/// always stand on something leave out their bottom face, which nobody sees.
class Shapes {
public:
    /// Six faces, 12 triangles.
    static const engine::MeshPtr& Cube();
    /// Without its bottom face: 10 triangles.
    static const engine::MeshPtr& Block();
    /// A gable: two slopes meeting in a ridge along x at the top, and two upright end triangles; no bottom.
    static const engine::MeshPtr& Gable();
    /// Eight sides about y with a top cap; no bottom.
    static const engine::MeshPtr& Column();
    /// Eight sides about y rising to a point; no bottom.
    static const engine::MeshPtr& Cone();
    /// Twenty faces.
    static const engine::MeshPtr& Ball();
    /// A flat square in the xz plane, facing up; for marks on the ground.
    static const engine::MeshPtr& Tile();

    /// A new mesh: `mesh` scaled to `size` and moved to `centre`, for a renderer whose object must stay unscaled.
    static engine::MeshPtr Sized(const engine::MeshPtr& mesh, engine::Vector3 size, engine::Vector3 centre);

    /// A child of `parent` drawing `mesh` in the theme's colour, scaled to `size` and centred on `centre`.
    static engine::Ref<engine::Object> Add(engine::Ref<engine::Object> parent, std::string name,
                                           const engine::MeshPtr& mesh, engine::Color color, engine::Vector3 centre,
                                           engine::Vector3 size, engine::Vector3 eulerAngles = {});
    /// The same with a given material, such as glass.
    static engine::Ref<engine::Object> Add(engine::Ref<engine::Object> parent, std::string name,
                                           const engine::MeshPtr& mesh, engine::MaterialPtr material,
                                           engine::Vector3 centre, engine::Vector3 size,
                                           engine::Vector3 eulerAngles = {});
    /// The same as `Add` for a flat mesh lying on the ground, such as a tile: it takes shadows and casts none, as
    /// nothing under it could take one.
    static engine::Ref<engine::Object> Lay(engine::Ref<engine::Object> parent, std::string name,
                                           const engine::MeshPtr& mesh, engine::Color color, engine::Vector3 centre,
                                           engine::Vector3 size);
    /// A block standing on `base` (the middle of its bottom face).
    static engine::Ref<engine::Object> Stand(engine::Ref<engine::Object> parent, std::string name, engine::Color color,
                                             engine::Vector3 base, engine::Vector3 size);
};

}  // namespace content
