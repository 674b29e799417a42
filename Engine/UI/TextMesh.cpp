/*
 * Lays text out into textured quads in the object's own space and hands them to the canvas as one
 * sheet group per draw. Rebuild is the shared entry: both Bounds and Draw call it first, and it
 * redoes the layout only when a snapshot of the fields differs from the last one built. The
 * object's matrix is applied later, in Draw, so moving the object costs no new layout.
 */
#include "Engine/UI/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Object.h"
#include "Engine/UI/CanvasSystem.h"

namespace engine {

void TextMesh::OnEnable() { CanvasSystem::Current().Add(*this); }

void TextMesh::OnDisable() { CanvasSystem::Current().Remove(*this); }

// The values must follow the member order of Built: size, lineSpacing and outlineWidth are all
// floats, so a swap would still compile. A new field that affects the vertices belongs in both
// places, or a change to it would leave the old mesh standing.
TextMesh::Built TextMesh::Current() const {
    return {text, font, size, lineSpacing, outlineWidth, color, outlineColor, anchor, alignment, richText};
}

Vector2 TextMesh::Bounds() {
    Rebuild();
    return bounds_;
}

void TextMesh::Rebuild() {
    Built current = Current();
    if (built_ && *built_ == current) return;
    built_ = std::move(current);

    const TextAnchor lines = alignment == Alignment::Left     ? TextAnchor::UpperLeft
                             : alignment == Alignment::Center ? TextAnchor::UpperCenter
                                                              : TextAnchor::UpperRight;
    const TextSettings settings{.font = font,
                                .size = size,
                                .lineSpacing = lineSpacing,
                                .alignment = lines,
                                .richText = richText,
                                .color = color};
    const FontLayout layout = FontLayout::Of(text, settings, {INFINITY, INFINITY});
    bounds_ = layout.size;
    atlas_ = layout.atlas;

    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    // Shifts the block so that the anchor lands on the local origin. Anchor value 4 gives column 1
    // and row 1, so a 6 by 2 block starts at (-3, -1).
    const Vector2 origin{-layout.size.x * static_cast<float>(column) / 2,
                         -layout.size.y * static_cast<float>(2 - row) / 2};
    // A field step of 1/255 spans Font::kSpread / 128 atlas pixels; an em is Font::kBaseSize of them.
    const float edge =
        outlineWidth > 0
            ? std::max(0.02f, 0.5f - outlineWidth / size * Font::kBaseSize * 128 / (255.0f * Font::kSpread))
            : 0.5f;
    const Color32 rim = Color32::From(outlineColor);
    vertices_.clear();
    for (const FontLayout::Quad& quad : layout.quads) {
        const Color32 shade = Color32::From(quad.color);
        const Rect box{quad.box.x + origin.x, quad.box.y + origin.y, quad.box.width, quad.box.height};
        const Rect uv = quad.uv;
        const SheetVertex a{{box.x, box.y, 0}, {uv.x, uv.y}, shade, rim, edge};
        const SheetVertex b{{box.x, box.y + box.height, 0}, {uv.x, uv.y + uv.height}, shade, rim, edge};
        const SheetVertex c{
            {box.x + box.width, box.y + box.height, 0}, {uv.x + uv.width, uv.y + uv.height}, shade, rim, edge};
        const SheetVertex d{{box.x + box.width, box.y, 0}, {uv.x + uv.width, uv.y}, shade, rim, edge};
        // Two triangles share the diagonal a-c, so each quad adds six vertices.
        vertices_.insert(vertices_.end(), {a, b, c, a, c, d});
    }
}

void TextMesh::Draw(std::vector<SheetGroup>& groups) {
    if (!IsRunning()) return;
    Rebuild();
    if (vertices_.empty()) return;
    const Matrix& place = Owner()->WorldMatrix();
    Sheet sheet{atlas_, true, std::nullopt, depthTest};
    sheet.vertices.reserve(vertices_.size());
    // Works on a copy, since transforming the cached vertices would apply the matrix again on the
    // next draw.
    for (SheetVertex vertex : vertices_) {
        vertex.position = place.TransformPoint(vertex.position);
        sheet.vertices.push_back(vertex);
    }
    SheetGroup group{order, Owner()->Position()};
    group.sheets.push_back(std::move(sheet));
    groups.push_back(std::move(group));
}

}  // namespace engine
