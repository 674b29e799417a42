#pragma once

#include "Engine/Graphics/Renderer.h"

namespace engine {

/// Draws a mesh at its object's placement. Objects that share a mesh and a material are drawn together.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr drawn, MaterialPtr material = nullptr) : mesh(std::move(drawn)) {
        if (material) SetSharedMaterial(std::move(material));
    }

    const MeshPtr& DrawnMesh() const override { return mesh; }

    /// Shared; may be replaced at any time.
    MeshPtr mesh;
};

}  // namespace engine
