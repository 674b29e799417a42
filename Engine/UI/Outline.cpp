/*
 * Makes the rim in one of two ways. With a distance field it writes the outline's colour and edge
 * into the graphic's own vertices and adds no geometry; otherwise it puts four diagonally shifted
 * copies of the body behind it.
 */
#include "Engine/UI/Outline.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/UI/Text.h"

namespace engine {

void Outline::Apply(const std::vector<SheetVertex>& body, std::vector<SheetVertex>& behind, bool distanceField,
                    std::vector<SheetVertex>& own) const {
    if (distanceField) {
        const Ref<Text> text = Owner()->Get<Text>();
        const float edge = text ? text->OutlineEdge(std::max(distance.x, distance.y)) : 0.5f;
        for (SheetVertex& vertex : own) {
            // The rim fades with the graphic: effect alpha 0.5 on vertex alpha 51 gives 0.1.
            vertex.outline = Color32::From(effectColor.WithAlpha(effectColor.a * vertex.color.a / 255.0f));
            vertex.outlineEdge = edge;
        }
        return;
    }
    for (const Vector2 offset : {Vector2{distance.x, distance.y}, Vector2{-distance.x, distance.y},
                                 Vector2{distance.x, -distance.y}, Vector2{-distance.x, -distance.y}})
        AddCopy(body, offset, behind);
}

}  // namespace engine
