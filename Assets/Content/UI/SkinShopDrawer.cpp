/*
 * Builds a drawer's content: a masked viewport, a row in it that scrolls sideways, one template
 * tile in the row and a bar beneath that follows the scroll. Build makes the frame and wires the
 * scrolling, BuildTile fills the tile, and StripLabel adds the labels that share its bottom strip.
 * The order in which children are added is the tile's documented layout, so moving a line here can
 * break code that finds them by position.
 */
#include "Content/UI/SkinShopDrawer.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Content/UI/PressScale.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Scrollbar.h"
#include "Engine/UI/Text.h"
#include "Main/screens/ShopUI.h"

namespace content {

using namespace engine;

namespace {

// Taken from ShopUI, as the gap between tiles is, so that both sides work with one value.
constexpr float kTileWidth = ShopUI::kTileWidth;
constexpr float kStrip = 58;
constexpr float kScrollbar = 16;

/// A label of the bottom strip: its text first, then an icon at its left when `glyph` is set.
void StripLabel(Ref<Object> labels, std::string name, std::string text, char32_t glyph, Color color = kWhite) {
    const Ref<Object> label = Theme::Fill(labels, std::move(name))->Owner();
    const Ref<RectTransform> line = Theme::Fill(label, "Text", 6);
    // The icon's box runs from 8 to 50 and its glyph of size 30 is centred in it, about 14 to 44,
    // so a text that starts at 46 just clears it.
    if (glyph != 0) line->SetOffsetMin({46, 6});
    Theme::Label(line->Owner(), std::move(text), 34, TextAnchor::MiddleCenter, color);
    if (glyph != 0) Theme::Icon(Theme::Pin(label, "Icon", {0, 0.5f}, {8, 0}, {42, 42})->Owner(), glyph, 30, color);
    // The labels of a tile lie on top of each other, so each starts hidden until the one that fits
    // is switched on.
    label->SetActive(false);
}

SkinShopDrawer::Tile BuildTile(Ref<Object> row) {
    SkinShopDrawer::Tile tile;
    tile.root = Theme::Pin(row, "Tile", {0, 0.5f}, {0, 0}, {kTileWidth, SkinShopDrawer::kTileHeight})->Owner();
    tile.border = Theme::Rounded(tile.root, kWhite, 30);
    tile.button = tile.root->Add<Button>();
    // The tile's other graphics have raycastTarget cleared, so that they do not take the taps
    // meant for this one.
    tile.button->targetGraphic = tile.border;
    tile.button->disabledColor = {0.85f, 0.85f, 0.88f, 1};
    tile.root->Add<PressScale>();

    // The inset of 8 leaves the border image visible as a frame of that width.
    const Ref<Object> backgrounds = Theme::Fill(tile.root, "Backgrounds", 8)->Owner();
    // The three cover the same area, so which of them are active decides what the tile looks like.
    for (auto [name, color] : {std::pair{"Unlocked", Palette::kCream}, std::pair{"Locked", Color::FromHex(0xd9dcea)},
                               std::pair{"Selected", Color::FromHex(0xd4f5d0)}})
        Theme::Rounded(Theme::Fill(backgrounds, name)->Owner(), color, 24)->raycastTarget = false;

    // It ends 130 below the tile's top, and the strip begins at 206 - 12 - 58 = 136, which leaves
    // 6 between them.
    tile.picture = Theme::Pin(tile.root, "Picture", {0.5f, 1}, {0, -12}, {130, 118})->Owner()->Add<Image>();
    tile.picture->preserveAspect = true;
    tile.picture->raycastTarget = false;

    const Ref<RectTransform> strip = Theme::Pin(tile.root, "Bottom", {0.5f, 0}, {0, 12}, {kTileWidth - 28, kStrip});
    tile.bottom = Theme::Raised(strip->Owner(), Palette::kGreen, Palette::kGreenShade, 6, 22);
    tile.bottom->raycastTarget = false;

    // Has the strip's place and size but is its sibling, so hiding the strip does not hide the
    // labels.
    const Ref<Object> labels = Theme::Pin(tile.root, "Labels", {0.5f, 0}, {0, 12}, {kTileWidth - 28, kStrip})->Owner();
    StripLabel(labels, "Name", "", 0);
    StripLabel(labels, "Price", "0", Glyphs::kDollar);
    StripLabel(labels, "Selected", "ON", Glyphs::kCheck);
    StripLabel(labels, "Video", "FREE", Glyphs::kVideo);
    return tile;
}

}  // namespace

SkinShopDrawer SkinShopDrawer::Build(Ref<Object> content) {
    SkinShopDrawer drawer;
    const Ref<RectTransform> viewport = Theme::Fill(content, "Viewport");
    // Ends 26 above the bottom; the bar spans 2 to 18, so 8 stay free between them.
    viewport->SetOffsetMin({0, kScrollbar + 10});
    viewport->Owner()->Add<RectMask>();
    const Ref<ScrollRect> scroll = viewport->Owner()->Add<ScrollRect>();
    scroll->vertical = false;
    scroll->viewport = viewport;

    // As wide as the one template tile at first. Its pivot is at the left edge, so a wider row
    // grows to the right.
    drawer.row = Theme::Pin(viewport->Owner(), "Items", {0, 0.5f}, {0, 0}, {kTileWidth, kTileHeight});
    const Ref<HorizontalLayoutGroup> layout = drawer.row->Owner()->Add<HorizontalLayoutGroup>();
    layout->spacing = ShopUI::kTileGap;
    layout->childAlignment = TextAnchor::MiddleLeft;
    scroll->content = drawer.row;
    drawer.tile = BuildTile(drawer.row->Owner());

    const Ref<RectTransform> track = Theme::Pin(content, "Scrollbar", {0.5f, 0}, {0, 2}, {0, kScrollbar});
    // Stretches the track over the content's whole width. The size of 0 given above then means no
    // margin at the sides, not a bar without width.
    track->SetAnchors({0, 0}, {1, 0});
    Theme::Rounded(track->Owner(), Palette::kCreamShade, kScrollbar / 2);
    drawer.scrollbar = track->Owner()->Add<Scrollbar>();
    // The row scrolls by a drag; the bar, too thin for a finger, only shows where the row is.
    drawer.scrollbar->interactable = false;
    const Ref<RectTransform> handle = Theme::Fill(track->Owner(), "Handle");
    Theme::Rounded(handle->Owner(), Palette::kHeader, kScrollbar / 2);
    drawer.scrollbar->handleRect = handle;
    scroll->horizontalScrollbar = drawer.scrollbar;
    return drawer;
}

}  // namespace content
