/*
 * Turns a style into text settings and measures text with them, padding included.
 */
#include "Engine/UI/GuiStyle.h"

namespace engine {

TextSettings GuiStyle::Settings(Color color) const {
    return {
        .font = font, .size = fontSize, .alignment = alignment, .wrap = wordWrap, .richText = richText, .color = color};
}

Vector2 GuiStyle::CalcSize(std::string_view text) const {
    TextSettings settings = Settings(normal.textColor);
    // Breaks in the text still count; only wrapping is off.
    settings.wrap = false;
    return FontLayout::Measure(text, settings) + Vector2{padding.left + padding.right, padding.top + padding.bottom};
}

float GuiStyle::CalcHeight(std::string_view text, float width) const {
    // With 10 of padding on either side, a width of 200 leaves 180 for the lines.
    return FontLayout::Measure(text, Settings(normal.textColor), width - padding.left - padding.right).y + padding.top +
           padding.bottom;
}

}  // namespace engine
