/*
 * Builds the start menu as a tree of objects under one canvas and returns references to its
 * controls; it attaches no click action itself. Objects made later lie over earlier ones, so the
 * order of the build steps matters. Restyling the "More games" tile is a separate pass that works
 * on objects the widget has already made.
 */
#include "Content/UI/MenuScreen.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/NameField.h"
#include "Content/UI/Palette.h"
#include "Content/UI/PressScale.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"

namespace content {

using namespace engine;

MenuScreen MenuScreen::Build(Ref<Object> parent) {
    MenuScreen menu;
    menu.root = Theme::ScreenCanvas(parent, "Menu", 10);

    // First, so that it lies under every other control of the menu; it stops above the advert banner.
    const Ref<RectTransform> tapRect = Theme::Fill(menu.root, "TapToPlay");
    tapRect->SetOffsetMin({0, Theme::kBannerClearance});
    const Ref<Object> tap = tapRect->Owner();
    // Fully transparent: the image gives the button an area to be tapped without covering the
    // picture behind it.
    tap->Add<Image>()->color = {0, 0, 0, 0};
    menu.tapToPlay = tap->Add<Button>();

    // Anchors run from 0 to 1, so {0.5f, 1} is the middle of the top edge and a negative y moves
    // down from it.
    const Ref<Object> title = Theme::Pin(menu.root, "Title", {0.5f, 1}, {0, -170}, {960, 190})->Owner();
    const Ref<Text> name = Theme::Label(title, "BRICKSTEAD", 150, TextAnchor::MiddleCenter, Palette::kCoin);
    name->outlineWidth = 14;
    const Ref<Object> motto = Theme::Pin(menu.root, "Motto", {0.5f, 1}, {0, -360}, {900, 80})->Owner();
    // The escapes are the two UTF-8 bytes of a middle dot. Keep the space after each, since a hex
    // escape takes in every hex digit that follows.
    Theme::Label(motto, "build  \xc2\xb7  sell  \xc2\xb7  grow", 58);

    menu.settings =
        Theme::Button(menu.root, "SettingsButton", {1, 1}, {-36, -40}, {120, 120}, Theme::Tone::Blue, "", Glyphs::kCog);

    const Ref<Object> hint = Theme::Pin(menu.root, "Hint", {0.5f, 0}, {0, 620}, {700, 90})->Owner();
    const Ref<Object> hand = Theme::Pin(hint, "Hand", {0, 0.5f}, {40, 0}, {90, 90})->Owner();
    Theme::Icon(hand, Glyphs::kHand, 70);
    const Ref<RectTransform> hintText = Theme::Fill(hint, "Text");
    hintText->SetOffsetMin({150, 0});
    menu.hint = Theme::Label(hintText->Owner(), "TAP TO PLAY", 64, TextAnchor::MiddleLeft);

    menu.playerName = NameField::Build(menu.root, kPlayerName, {0.5f, 0}, {0, 430}, {640, 124});

    menu.play =
        Theme::Button(menu.root, "Play", {0.5f, 0}, {0, 200}, {560, 170}, Theme::Tone::Green, "PLAY", Glyphs::kPlay);
    menu.play.label->fontSize = menu.play.label->maxSize = 84;

    // Last, so that the open panel lies over the other controls.
    menu.settingsPanel = SettingsPanel::Build(menu.root);
    return menu;
}

// Dresses only direct children that have both a button and an image. Run it once per tile, as each
// run adds a shadow, a press effect and an icon.
void MenuScreen::DressMoreGames(Ref<Object> widget) {
    for (const Ref<Object>& tile : widget->Children()) {
        const Ref<Button> button = tile->Get<Button>();
        const Ref<Image> face = tile->Get<Image>();
        if (!button || !face) continue;
        face->sprite = Theme::RoundedSprite();
        face->type = Image::Type::Sliced;
        face->pixelsPerUnitMultiplier = Theme::kCorner / Theme::kSpriteCorner;
        face->color = Theme::Face(Theme::Tone::Orange);
        const Ref<Shadow> lip = tile->Add<Shadow>();
        lip->effectColor = Theme::Shade(Theme::Tone::Orange);
        lip->distance = {0, -12};
        button->targetGraphic = face;
        button->pressedColor = {0.82f, 0.82f, 0.86f, 1};
        tile->Add<PressScale>();
        // The publisher's label keeps its words and takes the theme's letters, under the icon.
        constexpr float kLabelSize = 38;
        for (const Ref<Text>& label : tile->GetAllInChildren<Text>()) {
            const Ref<RectTransform> rect = label->Rectangle();
            // Anchored along the bottom edge, so the width is relative: a tile 200 wide gets a
            // label of 180, standing from 16 to 86 above the edge.
            rect->SetAnchors({0, 0}, {1, 0});
            rect->SetPivot({0.5f, 0});
            rect->SetSizeDelta({-20, 70});
            rect->SetAnchoredPosition({0, 16});
            label->fontSize = label->maxSize = kLabelSize;
            label->minSize = kLabelSize / 2;
            label->bestFit = true;
            label->wrap = false;
            label->color = kWhite;
            label->outlineColor = Palette::kInk;
            label->outlineWidth = 4;
        }
        // Made after the label loop, which would otherwise restyle any text inside the icon.
        const Ref<RectTransform> icon = Theme::Fill(tile, "Icon");
        icon->SetOffsetMin({0, 80});
        Theme::Icon(icon->Owner(), Glyphs::kGamepad, 86);
    }
}

}  // namespace content
