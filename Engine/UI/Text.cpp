#include "Engine/UI/Text.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/RectTransform.h"

namespace engine {

TextSettings Text::Settings(float size) const {
    return {.font = font,
            .size = size,
            .lineSpacing = lineSpacing,
            .alignment = alignment,
            .wrap = wrap,
            .truncate = truncate,
            .richText = richText,
            .italic = style == Style::Italic || style == Style::BoldItalic,
            .color = color};
}

Vector2 Text::PreferredSize() const {
    TextSettings settings = Settings(fontSize);
    settings.wrap = false;
    return FontLayout::Measure(text, settings);
}

float Text::PreferredHeight(float width) const { return FontLayout::Measure(text, Settings(fontSize), width).y; }

float Text::ShownSize() {
    Vertices();
    return shownSize_;
}

TexturePtr Text::SheetTexture() const { return (font ? font : Font::Text())->Atlas(); }

float Text::OutlineEdge(float width) const {
    // A field step of 1/255 spans Font::kSpread / 128 atlas pixels.
    const float atlasPixels = width * Font::kBaseSize / std::max(shownSize_, 0.01f);
    return std::max(0.02f, 0.5f - atlasPixels * 128 / (255.0f * Font::kSpread));
}

Text::Built Text::Current() const {
    return {text,        font,      Rectangle()->GetRect(),
            color,       fontSize,  lineSpacing,
            minSize,     maxSize,   outlineWidth,
            style,       alignment, richText,
            wrap,        truncate,  bestFit,
            outlineColor};
}

bool Text::NeedsBuild() {
    Built current = Current();
    if (built_ && *built_ == current) return false;
    built_ = std::move(current);
    return true;
}

float Text::FitSize(Vector2 box) const {
    const auto fits = [&](float size) {
        const Vector2 measured = FontLayout::Measure(text, Settings(size), wrap ? box.x : INFINITY);
        return measured.x <= box.x + 0.01f && measured.y <= box.y + 0.01f;
    };
    // The whole sizes above `minSize` are tried, the largest first, as most labels fit at it. A larger size never
    // takes less room, wrapped or not, so the rest are searched by halves: counters whose text changes every frame
    // are fitted again every frame.
    float low = std::floor(minSize) + 1;
    float high = std::floor(maxSize);
    if (low > high) return minSize;
    if (fits(high)) return high;
    float fitting = minSize;
    for (--high; low <= high;) {
        const float middle = std::floor((low + high) / 2);
        if (fits(middle)) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return fitting;
}

void Text::Build(std::vector<SheetVertex>& vertices) {
    const Rect rect = built_->rect;
    shownSize_ = bestFit ? FitSize(rect.Size()) : fontSize;
    const Vector2 box{wrap ? rect.width : INFINITY, truncate ? rect.height : INFINITY};
    FontLayout layout = FontLayout::Of(text, Settings(shownSize_), box);
    // Unbounded boxes were laid out from their own size; anchor them to the rectangle as the alignment says.
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    Vector2 origin = rect.Min();
    if (!wrap)
        origin.x += column == 0 ? 0 : column == 1 ? (rect.width - layout.size.x) / 2 : rect.width - layout.size.x;
    if (!truncate)
        origin.y += row == 0 ? rect.height - layout.size.y : row == 1 ? (rect.height - layout.size.y) / 2 : 0;
    const Color32 outline = Color32::From(outlineColor);
    const float edge = outlineWidth > 0 ? OutlineEdge(outlineWidth) : 0.5f;
    for (const FontLayout::Quad& quad : layout.quads) {
        const Rect box{quad.box.x + origin.x, quad.box.y + origin.y, quad.box.width, quad.box.height};
        AddQuad(vertices, box, quad.uv, Color32::From(quad.color), quad.slant);
        for (auto it = vertices.end() - 6; it != vertices.end(); ++it) {
            it->outline = outline;
            it->outlineEdge = edge;
        }
    }
}

}  // namespace engine
