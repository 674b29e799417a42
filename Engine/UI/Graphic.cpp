/*
 * Keeps a rectangle's vertices and rebuilds them when the subclass, the dirty flag or the shadow
 * effects call for it. Effects are applied after Build, on top of the finished vertices.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Shadow.h"

namespace engine {

Ref<RectTransform> Graphic::Rectangle() const { return RectTransform::Require(*Owner()); }

void Graphic::OnEnable() {
    RectTransform::Require(*Owner())->UiParts().graphic = this;
    dirty_ = true;
}

void Graphic::OnDisable() {
    if (Ref<RectTransform> rect = Owner()->Get<RectTransform>(); rect && rect->UiParts().graphic == Ref<Graphic>(this))
        rect->UiParts().graphic = nullptr;
}

const std::vector<SheetVertex>& Graphic::Vertices() {
    std::vector<float> effects;
    for (const Ref<Shadow>& effect : Rectangle()->UiParts().effects)
        if (effect) effect->Describe(effects);
    // The effects describe themselves as plain numbers, so comparing the lists catches an added
    // effect as well as a changed setting.
    const bool effectsChanged = effects != builtEffects_;
    // NeedsBuild comes first so that it runs every time: it also records the state that Build may
    // read.
    if (NeedsBuild() || dirty_ || effectsChanged) {
        vertices_.clear();
        Build(vertices_);
        builtEffects_ = std::move(effects);
        ApplyEffects();
        dirty_ = false;
    }
    return vertices_;
}

void Graphic::ApplyEffects() {
    // A copy, so that each effect starts from the vertices as built.
    const std::vector<SheetVertex> body = vertices_;
    std::vector<SheetVertex> behind;
    for (const Ref<Shadow>& effect : Rectangle()->UiParts().effects)
        if (effect) effect->Apply(body, behind, IsDistanceField(), vertices_);
    // Put in front, these vertices are drawn first and end up behind the body.
    vertices_.insert(vertices_.begin(), behind.begin(), behind.end());
}

void Graphic::AddQuad(std::vector<SheetVertex>& vertices, Rect box, Rect uv, Color32 color, float slant) {
    const SheetVertex a{{box.x, box.y, 0}, {uv.x, uv.y}, color};
    const SheetVertex b{{box.x + slant, box.y + box.height, 0}, {uv.x, uv.y + uv.height}, color};
    const SheetVertex c{{box.x + box.width + slant, box.y + box.height, 0}, {uv.x + uv.width, uv.y + uv.height}, color};
    const SheetVertex d{{box.x + box.width, box.y, 0}, {uv.x + uv.width, uv.y}, color};
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

}  // namespace engine
