#pragma once

#include <memory>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"
#include "Main/screens/FlexibleUIType.h"

namespace content {

/// The screens' skin: every colour of the palette and both shipped fonts, by index. The theme's builders mark what
/// they colour with the palette, so that a change to the skin restyles the screens. A graphic that a script recolours
/// should be let go, or a development build, which applies the skin every frame, would undo the script.
struct Skin {
    enum Colour {
        kInk,
        kWhite,
        kCream,
        kCreamShade,
        kHeader,
        kHeaderShade,
        kGlass,
        kDim,
        kCoin,
        kCoinShade,
        kGreen,
        kGreenShade,
        kOrange,
        kOrangeShade,
        kBlue,
        kBlueShade,
        kRed,
        kRedShade,
        kGrey,
        kGreyShade,
        kLoading,
        kColourCount
    };
    enum Typeface { kTextFont, kIconFont };

    /// Made once from the palette; shared by every mark.
    static const std::shared_ptr<FlexibleUIData>& Data();
    /// The palette's entry for `colour`; -1 for a colour of its own.
    static int IndexOf(engine::Color colour);
    /// Marks every image, shadow and text of the tree, shown or not, as it looks now: an image or shadow of a
    /// palette colour takes that colour from the skin; a text takes its font, and its colour but not its alpha when
    /// that is a palette colour. What has a colour of its own keeps it.
    static void MarkTree(engine::Ref<engine::Object> root);
    /// Takes every mark off `object`.
    static void LetGo(engine::Ref<engine::Object> object);
};

}  // namespace content
