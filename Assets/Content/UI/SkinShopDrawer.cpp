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

constexpr float kTileWidth = ShopUI::kTileWidth;
constexpr float kStrip = 78;

/// A label of the bottom strip: its text first, then an icon at its left when `glyph` is set.
void StripLabel(Ref<Object> labels, std::string name, std::string text, char32_t glyph, Color color = kWhite) {
    const Ref<Object> label = Theme::Fill(labels, std::move(name))->Owner();
    const Ref<RectTransform> line = Theme::Fill(label, "Text", 6);
    if (glyph != 0) line->SetOffsetMin({52, 6});
    Theme::Label(line->Owner(), std::move(text), 38, TextAnchor::MiddleCenter, color);
    if (glyph != 0) Theme::Icon(Theme::Pin(label, "Icon", {0, 0.5f}, {10, 0}, {46, 46})->Owner(), glyph, 34, color);
    label->SetActive(false);
}

SkinShopDrawer::Tile BuildTile(Ref<Object> row) {
    SkinShopDrawer::Tile tile;
    tile.root = Theme::Pin(row, "Tile", {0, 0.5f}, {0, 0}, {kTileWidth, SkinShopDrawer::kTileHeight})->Owner();
    tile.border = Theme::Rounded(tile.root, kWhite, 30);
    tile.button = tile.root->Add<Button>();
    tile.button->targetGraphic = tile.border;
    tile.button->disabledColor = {0.85f, 0.85f, 0.88f, 1};
    tile.root->Add<PressScale>();

    const Ref<Object> backgrounds = Theme::Fill(tile.root, "Backgrounds", 8)->Owner();
    for (auto [name, color] : {std::pair{"Unlocked", Palette::kCream}, std::pair{"Locked", Color::FromHex(0xd9dcea)},
                               std::pair{"Selected", Color::FromHex(0xd4f5d0)}})
        Theme::Rounded(Theme::Fill(backgrounds, name)->Owner(), color, 24)->raycastTarget = false;

    tile.picture = Theme::Pin(tile.root, "Picture", {0.5f, 1}, {0, -22}, {130, 200})->Owner()->Add<Image>();
    tile.picture->preserveAspect = true;
    tile.picture->raycastTarget = false;

    const Ref<RectTransform> strip = Theme::Pin(tile.root, "Bottom", {0.5f, 0}, {0, 14}, {kTileWidth - 28, kStrip});
    tile.bottom = Theme::Raised(strip->Owner(), Palette::kGreen, Palette::kGreenShade, 6, 22);
    tile.bottom->raycastTarget = false;

    const Ref<Object> labels = Theme::Pin(tile.root, "Labels", {0.5f, 0}, {0, 14}, {kTileWidth - 28, kStrip})->Owner();
    StripLabel(labels, "Name", "", 0);
    StripLabel(labels, "Price", "0", Glyphs::kDollar);
    StripLabel(labels, "Selected", "ON", Glyphs::kCheck);
    StripLabel(labels, "Video", "FREE", Glyphs::kVideo);
    return tile;
}

}  // namespace

SkinShopDrawer SkinShopDrawer::Build(Ref<Object> parent, std::string name, std::string title) {
    SkinShopDrawer drawer;
    drawer.root = Theme::Pin(parent, std::move(name), {0.5f, 0}, {0, kClosedY}, {1040, kHeight})->Owner();
    Theme::Raised(drawer.root, Palette::kCream, Palette::kCreamShade, 14, 44);

    const Ref<Object> header = Theme::Pin(drawer.root, "Title", {0, 1}, {40, -24}, {700, 96})->Owner();
    Theme::Label(header, std::move(title), 64, TextAnchor::MiddleLeft, Palette::kHeader)->outlineWidth = 0;
    drawer.close = Theme::Button(drawer.root, "Close", {1, 1}, {-24, -18}, {Theme::kMinTap, Theme::kMinTap},
                                 Theme::Tone::Red, "", Glyphs::kClose);

    const Ref<RectTransform> viewport = Theme::Pin(drawer.root, "Viewport", {0.5f, 1}, {0, -130}, {1000, kTileHeight});
    viewport->Owner()->Add<RectMask>();
    const Ref<ScrollRect> scroll = viewport->Owner()->Add<ScrollRect>();
    scroll->vertical = false;
    scroll->viewport = viewport;

    drawer.row = Theme::Pin(viewport->Owner(), "Items", {0, 0.5f}, {0, 0}, {kTileWidth, kTileHeight});
    const Ref<HorizontalLayoutGroup> layout = drawer.row->Owner()->Add<HorizontalLayoutGroup>();
    layout->spacing = ShopUI::kTileGap;
    layout->childAlignment = TextAnchor::MiddleLeft;
    scroll->content = drawer.row;
    drawer.tile = BuildTile(drawer.row->Owner());

    const Ref<RectTransform> track = Theme::Pin(drawer.root, "Scrollbar", {0.5f, 0}, {0, 30}, {1000, 22});
    Theme::Rounded(track->Owner(), Palette::kCreamShade, 11);
    drawer.scrollbar = track->Owner()->Add<Scrollbar>();
    const Ref<RectTransform> handle = Theme::Fill(track->Owner(), "Handle");
    Theme::Rounded(handle->Owner(), Palette::kHeader, 11);
    drawer.scrollbar->handleRect = handle;
    scroll->horizontalScrollbar = drawer.scrollbar;
    return drawer;
}

}  // namespace content
