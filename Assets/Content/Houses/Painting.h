#pragma once

#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Texture.h"

namespace content {

/// What paint levels need: the "BuildingPainter" template, which carries the decal painter and links the paint
/// splash, and the plain material and textures that the paintable fronts of houses are drawn with.
class Painting {
public:
    static constexpr std::string_view kPainterPath = "BuildingPainter";
    static constexpr std::string_view kSplashPath = "Effects/PaintSplash";

    static void Register();
    /// A small texture of one colour, which a paintable front of a house shows in that colour.
    static engine::TexturePtr Texture(engine::Color color);
    /// White, so that a paintable front shows its texture's colour.
    static engine::MaterialPtr FrontMaterial();
};

}  // namespace content
