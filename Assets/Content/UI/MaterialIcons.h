#pragma once

#include "Engine/Graphics/Texture.h"
#include "Main/Enum.h"

namespace content {

/// Small pictograms of the building materials, drawn in code in white and greys so that the counter's material
/// colour tints them. Variants of a material share its picture.
class MaterialIcons {
public:
    /// Made on first use and kept.
    static const engine::Sprite& For(MachineType type);
};

}  // namespace content
