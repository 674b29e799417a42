#include "Content/Theme/Materials.h"

#include <map>

#include "Content/Theme/Palette.h"

namespace content {

using namespace engine;

const MaterialPtr& Materials::Of(Color color) {
    static std::map<std::uint32_t, MaterialPtr> made;
    const Color32 key = Color32::From(color);
    MaterialPtr& material = made[std::uint32_t{key.r} << 24 | std::uint32_t{key.g} << 16 | key.b << 8 | key.a];
    if (!material) {
        material = std::make_shared<Material>();
        material->SetColor(color);
    }
    return material;
}

const MaterialPtr& Materials::Glass() {
    static const MaterialPtr glass = [] {
        auto material = std::make_shared<Material>();
        material->name = "Glass";
        material->SetColor(palette::kGlass.WithAlpha(0.6f));
        material->SetInt("_SrcBlend", static_cast<int>(BlendFactor::SrcAlpha));
        material->SetInt("_DstBlend", static_cast<int>(BlendFactor::OneMinusSrcAlpha));
        material->SetInt("_ZWrite", 0);
        material->EnableKeyword("_ALPHABLEND_ON");
        material->SetRenderQueue(Shader::kTransparentQueue);
        return material;
    }();
    return glass;
}

}  // namespace content
