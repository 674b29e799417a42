#pragma once

#include <optional>
#include <string>

#include "Engine/Graphics/FontLayout.h"
#include "Engine/UI/Graphic.h"

namespace engine {

/// A UI label: UTF-8, rich-text colour tags, drawn from the font's distance field so that it stays sharp at any
/// size and can carry an outline. Shaping is redone only when the text, its settings or its box change.
class Text : public Graphic {
public:
    enum class Style { Normal, Bold, Italic, BoldItalic };

    std::string text;
    /// Empty means the shipped text font.
    FontPtr font;
    /// Canvas units of one em.
    float fontSize = 14;
    /// The shipped font is bold already; italics lean the letters.
    Style style = Style::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool richText = true;
    /// Wrap breaks lines to the rectangle's width; otherwise lines run on past it.
    bool wrap = true;
    /// Lines that do not fit the rectangle's height are dropped; otherwise they spill out.
    bool truncate = true;
    /// Picks the largest whole size from `minSize` to `maxSize` at which the text fits its rectangle.
    bool bestFit = false;
    float minSize = 10;
    float maxSize = 40;
    /// A rim around the letters, in canvas units; none while the width is 0.
    Color outlineColor = kBlack;
    float outlineWidth = 0;

    /// The size of the whole text on one line per break, whatever the rectangle.
    Vector2 PreferredSize() const;
    /// The height of the text wrapped to `width`.
    float PreferredHeight(float width) const;
    /// The size the text was last drawn at, which differs from `fontSize` with best fit.
    float ShownSize();

    TexturePtr SheetTexture() const override;
    bool IsDistanceField() const override { return true; }
    /// The distance-field value at which a rim `width` canvas units wide ends, at the size shown.
    float OutlineEdge(float width) const;

protected:
    bool NeedsBuild() override;
    void Build(std::vector<SheetVertex>& vertices) override;

private:
    TextSettings Settings(float size) const;
    float FitSize(Vector2 box) const;

    struct Built {
        std::string text;
        FontPtr font;
        Rect rect;
        Color color;
        float fontSize, lineSpacing, minSize, maxSize, outlineWidth;
        Style style;
        TextAnchor alignment;
        bool richText, wrap, truncate, bestFit;
        Color outlineColor;
        bool operator==(const Built&) const = default;
    };
    Built Current() const;

    std::optional<Built> built_;
    float shownSize_ = 14;
};

}  // namespace engine
