/*
 * Builds the name field from a raised background, a glyph and two overlapping texts, then ties
 * both texts to the input component that it returns.
 */
#include "Content/UI/NameField.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace content {

using namespace engine;

Ref<InputField> NameField::Build(Ref<Object> parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
    const Ref<Object> field = Theme::Pin(parent, std::move(name), anchor, position, size)->Owner();
    Theme::Raised(field, Palette::kCream, Palette::kCreamShade, 8, 40);
    // Made ahead of the two texts, because kIcon gives the glyph's child index as 0.
    const Ref<Object> user = Theme::Pin(field, "Icon", {0, 0.5f}, {30, 0}, {70, 70})->Owner();
    Theme::Icon(user, Glyphs::kUser, 54, Palette::kHeader)->outlineWidth = 0;
    const Ref<RectTransform> typed = Theme::Fill(field, "Text");
    // The insets leave room for the glyph: a field 640 wide keeps 640 - 120 - 36 = 484 for typing.
    typed->SetOffsetMin({120, 0});
    typed->SetOffsetMax({-36, 0});
    const Ref<Text> text = Theme::Label(typed->Owner(), "", 58, TextAnchor::MiddleLeft, Palette::kInk);
    text->outlineWidth = 0;
    const Ref<RectTransform> hintRect = Theme::Fill(field, "Placeholder");
    // The same left inset as the typed text, so both begin at one spot.
    hintRect->SetOffsetMin({120, 0});
    const Ref<Text> placeholder =
        Theme::Label(hintRect->Owner(), "Your name", 58, TextAnchor::MiddleLeft, Palette::kGreyShade);
    placeholder->outlineWidth = 0;
    const Ref<InputField> input = field->Add<InputField>();
    input->textComponent = text;
    input->placeholder = placeholder;
    input->characterLimit = 14;
    return input;
}

}  // namespace content
