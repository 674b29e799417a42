/*
 * Keeps the palette and the fonts in one shared table and tags interface objects with the index of
 * the entry they use. MarkTree walks a tree, looks up each colour by value through IndexOf and
 * adds a mark that points at the table from Data; LetGo destroys the marks again.
 */
#include "Content/UI/Skin.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <array>

#include "Content/UI/Palette.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"

namespace content {

using namespace engine;

namespace {

// Must keep the order of Skin::Colour, because the position here is the index that a mark stores:
// kCream is 2 in both. An entry left out still compiles and shifts those after it.
constexpr std::array<Color, Skin::kColourCount> kPaletteColours = {
    Palette::kInk,         Palette::kWhite,      Palette::kCream,    Palette::kCreamShade,  Palette::kHeader,
    Palette::kHeaderShade, Palette::kGlass,      Palette::kDim,      Palette::kCoin,        Palette::kCoinShade,
    Palette::kGreen,       Palette::kGreenShade, Palette::kOrange,   Palette::kOrangeShade, Palette::kBlue,
    Palette::kBlueShade,   Palette::kRed,        Palette::kRedShade, Palette::kGrey,        Palette::kGreyShade,
    Palette::kLoading,
};

}  // namespace

// The local static is filled at the first call, so the fonts are not asked for before then.
const std::shared_ptr<FlexibleUIData>& Skin::Data() {
    static const std::shared_ptr<FlexibleUIData> skin = [] {
        auto data = std::make_shared<FlexibleUIData>();
        data->colors.assign(kPaletteColours.begin(), kPaletteColours.end());
        data->fonts = {engine::Font::Text(), engine::Font::Icons()};
        return data;
    }();
    return skin;
}

int Skin::IndexOf(Color colour) {
    // The first equal entry wins, so two palette names of the same colour both give the lower
    // index.
    const auto* const found = std::ranges::find(kPaletteColours, colour);
    return found == kPaletteColours.end() ? -1 : static_cast<int>(found - kPaletteColours.begin());
}

// Colours are read as they stand, so it has to run after they are set. It does not look for
// earlier marks, so a second pass adds a second set.
void Skin::MarkTree(Ref<Object> root) {
    using Type = FlexibleUIType::UIType;
    const auto mark = [&](Type type, int colour, int font) {
        root->Add<FlexibleUIType>(Data(), type, colour, font, true);
    };
    if (const Ref<Image> image = root->Get<Image>()) {
        if (const int colour = IndexOf(image->color); colour >= 0) mark(Type::Image, colour, kTextFont);
    }
    if (const Ref<Shadow> shadow = root->Get<Shadow>()) {
        if (const int colour = IndexOf(shadow->effectColor); colour >= 0) mark(Type::Shadow, colour, kTextFont);
    }
    if (const Ref<Text> text = root->Get<Text>()) {
        const int font = text->font == engine::Font::Icons() ? kIconFont : kTextFont;
        // Looked up as if opaque, so that a text at half alpha finds the same entry as a solid
        // one.
        const int colour = IndexOf(text->color.WithAlpha(1));
        // A font from outside the skin is kept: such a text is marked for its colour or not at
        // all. An unset font counts as the text font.
        if (text->font && text->font != engine::Font::Icons() && text->font != engine::Font::Text()) {
            if (colour >= 0) mark(Type::TextColor, colour, font);
        } else {
            // Without a palette colour the mark is for the font alone, and -1 is raised to 0 to
            // stay a valid index.
            mark(colour >= 0 ? Type::Text : Type::TextFont, std::max(colour, 0), font);
        }
    }
    for (const Ref<Object>& child : root->Children()) MarkTree(child);
}

void Skin::LetGo(Ref<Object> object) {
    // One object can carry several marks, such as an image with a shadow; those of its children
    // stay.
    for (const Ref<FlexibleUIType>& mark : object->GetAll<FlexibleUIType>()) Destroy(mark);
}

}  // namespace content
