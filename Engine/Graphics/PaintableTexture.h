#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace engine {

/// Which of its renderer's materials a `Paintable` object's decals take after, and the texture of that material that
/// the paint covers: a decal is drawn like that material, without that texture, in the paint's colour. Decals of one
/// colour on surfaces of one shader share the look of the first of them. Without one, decals are drawn with a plain
/// material of the paint's colour.
class PaintableTexture final : public Component {
public:
    int materialIndex = 0;
    std::string textureName = "_MainTex";
};

}  // namespace engine
