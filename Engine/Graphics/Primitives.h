#pragma once

#include <string>

#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/Object.h"

namespace engine {

/// The built-in shapes, each centred on its origin.
enum class PrimitiveType {
    /// Of diameter 1.
    Sphere,
    /// 2 tall along y, of diameter 1.
    Capsule,
    /// 2 tall along y, of diameter 1.
    Cylinder,
    /// 1 along each axis.
    Cube,
    /// 10 × 10 in the xz plane, facing up.
    Plane,
    /// 1 × 1 in the xy plane, facing -z.
    Quad,
};

/// One mesh per shape, shared by every caller and built at first use, with normals and uvs. Changing it changes
/// every primitive.
const MeshPtr& PrimitiveMesh(PrimitiveType type);

/// A new top-level object named after the shape, with a mesh renderer that shares the default material.
Ref<Object> CreatePrimitive(PrimitiveType type);

}  // namespace engine
