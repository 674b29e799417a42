/*
 * Keeps a renderer's material slots beside a parallel list of flags telling which slots hold its
 * own copy. Reading through Material or Materials copies a shared slot once, and the SetShared
 * calls clear flags again. Enabling, disabling and moving are passed on to the current Graphics.
 */
#include "Engine/Graphics/Renderer.h"

#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/Object.h"

namespace engine {

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
    } else {
        materials_.front() = std::move(material);
    }
    // Later slots keep their flags; the first counts as shared again, so the next Material()
    // copies it.
    own_.value.resize(materials_.size());
    own_.value.front() = false;
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    materials_ = std::move(materials);
    own_.value.assign(materials_.size(), false);
}

MaterialPtr Renderer::Material() {
    if (materials_.empty()) SetMaterial(std::make_shared<engine::Material>());
    return Own(0);
}

std::vector<MaterialPtr> Renderer::Materials() {
    for (std::size_t slot = 0; slot < materials_.size(); ++slot) Own(slot);
    return materials_;
}

const MaterialPtr& Renderer::Own(std::size_t slot) {
    // A copied renderer has materials but no flags yet; resizing adds them as false, so its slots
    // count as shared.
    own_.value.resize(materials_.size());
    if (!own_.value[slot]) {
        const MaterialPtr& shared = materials_[slot];
        // A null slot gets a default material.
        auto copy = shared ? std::make_shared<engine::Material>(*shared) : std::make_shared<engine::Material>();
        copy->name += " (Instance)";
        materials_[slot] = std::move(copy);
        own_.value[slot] = true;
    }
    return materials_[slot];
}

void Renderer::SetMaterial(MaterialPtr material) {
    SetSharedMaterial(std::move(material));
    own_.value.front() = true;
}

Bounds Renderer::WorldBounds() const {
    const MeshPtr& drawn = DrawnMesh();
    return drawn ? drawn->LocalBounds().Transformed(Owner()->WorldMatrix()) : Bounds{};
}

void Renderer::OnEnable() { Graphics::Current().Add(*this); }

void Renderer::OnDisable() { Graphics::Current().Remove(*this); }

void Renderer::OnMoved() { Graphics::Current().Moved(*this); }

}  // namespace engine
