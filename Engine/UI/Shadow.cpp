/*
 * Registers the effect with its object's rectangle while enabled, and builds the shadow as
 * shifted, recoloured copies of the graphic's vertices.
 */
#include "Engine/UI/Shadow.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

void Shadow::OnEnable() { RectTransform::Require(*Owner())->UiParts().effects.emplace_back(this); }

void Shadow::OnDisable() {
    if (Ref<RectTransform> rect = Owner()->Get<RectTransform>()) std::erase(rect->UiParts().effects, Ref<Shadow>(this));
}

// Appends to what `values` already holds. A new field that affects the drawing must be added here
// too.
void Shadow::Describe(std::vector<float>& values) const {
    values.insert(values.end(), {effectColor.r, effectColor.g, effectColor.b, effectColor.a, distance.x, distance.y,
                                 IsOutline() ? 1.0f : 0.0f});
}

void Shadow::Apply(const std::vector<SheetVertex>& body, std::vector<SheetVertex>& behind, bool,
                   std::vector<SheetVertex>&) const {
    AddCopy(body, distance, behind);
}

// `behind` must not be the same vector as `body`, since it grows during the loop. Only the
// vertex's alpha survives: 128 under an effect alpha of 0.5 gives about 0.25.
void Shadow::AddCopy(const std::vector<SheetVertex>& body, Vector2 offset, std::vector<SheetVertex>& behind) const {
    for (SheetVertex vertex : body) {
        const float alpha = vertex.color.a / 255.0f;
        vertex.position += Vector3{offset.x, offset.y, 0};
        vertex.color = Color32::From(effectColor.WithAlpha(effectColor.a * alpha));
        behind.push_back(vertex);
    }
}

}  // namespace engine
