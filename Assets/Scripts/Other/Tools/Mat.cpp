/*
 * Finds a renderer's material by name prefix and switches a material between blending set-ups. The
 * lookup answers null for no match, and the switch throws on null, so a caller chaining them has
 * to test in between. The switch picks a whole row of settings first and writes it afterwards.
 */
#include "Other/Tools/Mat.h"

#include "Engine/Graphics/Renderer.h"

using engine::BlendFactor;
using engine::Material;
using engine::Ref;

engine::MaterialPtr Mat::FindName(Ref<engine::Object> go, std::string_view name) {
    for (const engine::MaterialPtr& material : go->Get<engine::Renderer>()->Materials()) {
        // Empty slots are skipped before the name is read. As the test is a prefix, "Wood" also
        // matches "Wood2" if that comes first.
        if (material && material->name.starts_with(name)) return material;
    }
    return nullptr;
}

void Mat::RenMode(const engine::MaterialPtr& material, RenderingMode rm) {
    if (!material) throw engine::EmptyReference();
    Material& mat = *material;
    struct Mode {
        BlendFactor source, destination;
        bool depthWrite, alphaTest, alphaBlend, premultiply;
        int queue;
    };
    Mode mode{};
    switch (rm) {
        case RenderingMode::Opaque: mode = {BlendFactor::One, BlendFactor::Zero, true, false, false, false, -1}; break;
        case RenderingMode::Cutout:
            mode = {BlendFactor::One, BlendFactor::Zero, true, true, false, false, engine::Shader::kAlphaTestQueue};
            break;
        case RenderingMode::Fade:
            // The colour itself is scaled by alpha: at alpha 0.25 the result is 0.25 of the source
            // plus 0.75 of what lies behind.
            mode = {BlendFactor::SrcAlpha,
                    BlendFactor::OneMinusSrcAlpha,
                    false,
                    false,
                    true,
                    false,
                    engine::Shader::kTransparentQueue};
            break;
        case RenderingMode::Transparent:
            // The source is added at full strength, so its colour must already be multiplied by
            // alpha, which the premultiply keyword stands for.
            mode = {BlendFactor::One,
                    BlendFactor::OneMinusSrcAlpha,
                    false,
                    false,
                    false,
                    true,
                    engine::Shader::kTransparentQueue};
            break;
        default: return;
    }
    // Keywords are switched off as well as on, otherwise one from the previous mode would stay
    // active.
    const auto keyword = [&mat](std::string_view name, bool on) {
        if (on) {
            mat.EnableKeyword(name);
        } else {
            mat.DisableKeyword(name);
        }
    };
    mat.SetInt("_SrcBlend", static_cast<int>(mode.source));
    mat.SetInt("_DstBlend", static_cast<int>(mode.destination));
    mat.SetInt("_ZWrite", mode.depthWrite ? 1 : 0);
    keyword("_ALPHATEST_ON", mode.alphaTest);
    keyword("_ALPHABLEND_ON", mode.alphaBlend);
    keyword("_ALPHAPREMULTIPLY_ON", mode.premultiply);
    mat.SetRenderQueue(mode.queue);
}
