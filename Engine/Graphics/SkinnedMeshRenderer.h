#pragma once

#include "Engine/Graphics/MeshRenderer.h"

namespace engine {

/// The renderer of a character's body. It draws its mesh as it was modelled; animation moves the body's parts as
/// objects of their own.
class SkinnedMeshRenderer final : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;
};

}  // namespace engine
