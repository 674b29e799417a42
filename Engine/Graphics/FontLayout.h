#pragma once

#include <limits>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Font.h"

namespace engine {

/// Where text sits in its box: the row says vertically, the column horizontally.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How a text is set. Sizes are pixels of one em, or whatever unit the caller scales the result by.
struct TextSettings {
    /// Empty means `Font::Text()`.
    FontPtr font;
    float size = 14;
    /// A factor of the font's own line height.
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines at spaces, or inside a word that is wider than the box, to stay within the box's width.
    bool wrap = false;
    /// Drops the lines that would not fit the box's height.
    bool truncate = false;
    /// Reads `<color=name>`, `<color=#rrggbb>` and `<color=#rrggbbaa>` up to `</color>`. An unknown colour keeps the
    /// colour that was in force; the tag itself is never shown.
    bool richText = true;
    bool italic = false;
    Color color = kWhite;
};

/// Text shaped into glyph quads, in a box whose bottom-left corner is the origin, y up.
struct FontLayout {
    struct Quad {
        Rect box;
        Rect uv;
        Color color;
        /// How far the top edge leans right of the bottom one (italics).
        float slant = 0;
    };

    /// UTF-8 text; invalid bytes are skipped. A box dimension may be infinite.
    static FontLayout Of(std::string_view text, const TextSettings& settings, Vector2 box);
    /// The size of the text on lines as wide as `maxWidth` (when it wraps), without placing it.
    static Vector2 Measure(std::string_view text, const TextSettings& settings,
                           float maxWidth = std::numeric_limits<float>::infinity());

    /// Spaces and line breaks have none.
    std::vector<Quad> quads;
    /// The widest line and the height of all lines.
    Vector2 size;
    int lines = 0;
    /// The font's atlas; shared by every quad.
    TexturePtr atlas;
};

}  // namespace engine
