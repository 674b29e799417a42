#pragma once

#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Base of the components that draw a mesh with materials. Each material draws the whole mesh, in slot order.
class Renderer : public Component {
public:
    /// Null when there is none.
    MaterialPtr SharedMaterial() const { return materials_.empty() ? nullptr : materials_.front(); }
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);

    /// This renderer's own copy of its first material, made on first use, so that changing it changes this object
    /// only. A renderer without materials gets a new one on the standard shader.
    MaterialPtr Material();
    /// Own copies of every material, as a new list.
    std::vector<MaterialPtr> Materials();
    /// Makes `material` this renderer's own first material, without copying it.
    void SetMaterial(MaterialPtr material);

    /// What this renderer draws. Null draws nothing.
    virtual const MeshPtr& DrawnMesh() const = 0;
    /// In world space, as of the current placement; empty without a mesh.
    Bounds WorldBounds() const;

    bool castShadows = true;
    bool receiveShadows = true;
    /// Casts its shadow without being drawn: for a part that something in front always hides, whose shadow still
    /// falls where the picture shows it.
    bool shadowOnly = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

protected:
    Renderer() = default;
    Renderer(const Renderer&) = default;

private:
    friend class Graphics;

    /// The scene walk's notes on this renderer.
    struct Entry {
        int node = -1;
        int index = -1;
        Matrix world;
        Bounds bounds;
        const Mesh* mesh = nullptr;
        std::uint64_t meshVersion = 0;
        bool moved = false;
    };

    const MaterialPtr& Own(std::size_t slot);

    std::vector<MaterialPtr> materials_;
    /// The slots whose material is this renderer's own copy. A copy of the renderer shares them again.
    Transient<std::vector<bool>> own_;
    Transient<Entry> entry_;
};

}  // namespace engine
