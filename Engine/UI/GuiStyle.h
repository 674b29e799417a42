#pragma once

#include <string_view>

#include "Engine/Graphics/FontLayout.h"

namespace engine {

/// How the immediate-mode pass draws a label. Sizes are screen pixels.
struct GuiStyle {
    struct State {
        /// Stretched over the label's rectangle; none draws no box.
        TexturePtr background;
        Color textColor = kBlack;
    };
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    State normal;
    /// Empty means the shipped text font.
    FontPtr font;
    float fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    bool richText = true;
    /// Moves the text, not the box.
    Vector2 contentOffset;
    /// Room between the box and the text.
    Padding padding;

    /// The box that the text needs on one line per break, the padding included.
    Vector2 CalcSize(std::string_view text) const;
    /// The box height for the text wrapped to `width`, the padding included.
    float CalcHeight(std::string_view text, float width) const;

    /// The text settings for a colour that already carries the pass's tint.
    TextSettings Settings(Color color) const;
};

}  // namespace engine
