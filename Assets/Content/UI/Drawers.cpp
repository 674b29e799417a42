/*
 * Builds the drawers at the bottom of the HUD and paints the two payment icons. Build nests a
 * masked window, a shelf and three drawers; BuildDrawer makes each panel and uses Tab for its two
 * open buttons, of which one is shown at a time. The upgrade drawer is then filled with two cards
 * and the others with skin shops. Nothing here slides a drawer or reacts to a press: the result is
 * a set of references for other code. Some children are found by index, so the order in which they
 * are added matters.
 */
#include "Content/UI/Drawers.h"

#include <algorithm>
#include <cmath>

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Content/UI/PressScale.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace content {

using namespace engine;

namespace {

constexpr char32_t kHatGlyph = 0xf19d;
constexpr char32_t kMarkerGlyph = 0xf077;
constexpr Vector2 kBigTab{300, 120};
constexpr Vector2 kSmallTab{140, 120};
constexpr int kIconPixels = 64;

/// An open button above the panel's top edge at `across` (0 left, 1 right). Its child 0 is the look: icon, label,
/// underline and, at 3, the marker.
Theme::ButtonParts Tab(Ref<Object> panel, std::string name, float across, Vector2 size, Theme::Tone tone,
                       char32_t glyph, std::string label) {
    Theme::ButtonParts parts;
    const Ref<RectTransform> rect = Theme::Pin(panel, std::move(name), {across, 1}, {0, 0}, size);
    // With the pivot at its bottom centre, the tab stands on the panel's top edge and is centred
    // on `across`, so the big and small tabs of a drawer share one centre.
    rect->SetPivot({0.5f, 0});
    parts.root = rect->Owner();
    parts.button = parts.root->Add<Button>();
    parts.button->pressedColor = {0.82f, 0.82f, 0.86f, 1};
    parts.root->Add<PressScale>();
    const Ref<Object> look = Theme::Fill(parts.root, "Look")->Owner();
    parts.face = Theme::Raised(look, Theme::Face(tone), Theme::Shade(tone), 8, 30);
    parts.button->targetGraphic = parts.face;

    // Taken before `label` is moved from below. With a label, the icon keeps to the left, ending
    // at 96, and the text starts at 98; without one, the icon fills the tab.
    const bool labelled = !label.empty();
    const Ref<RectTransform> icon =
        labelled ? Theme::Pin(look, "Icon", {0, 0.5f}, {20, 4}, {76, size.y}) : Theme::Fill(look, "Icon");
    parts.icon = Theme::Icon(icon->Owner(), glyph, 54);
    // Made even when the text is empty, so that the marker has the same child index in both kinds
    // of tab.
    const Ref<RectTransform> text = Theme::Fill(look, "Label");
    text->SetOffsetMin({labelled ? 98.0f : 0.0f, 4});
    text->SetOffsetMax({-16, 0});
    parts.label = Theme::Label(text->Owner(), std::move(label), 44, TextAnchor::MiddleLeft);
    const Ref<Object> underline = Theme::Pin(look, "Underline", {0.5f, 0}, {0, 12}, {size.x - 60, 6})->Owner();
    Theme::Rounded(underline, Theme::Shade(tone), 3)->raycastTarget = false;

    const Ref<Object> marker = Theme::Pin(look, "Marker", {1, 1}, {12, 18}, {56, 56})->Owner();
    Theme::Raised(marker, kWhite, Palette::kGreyShade, 4, 28)->raycastTarget = false;
    Theme::Icon(Theme::Fill(marker, "Glyph")->Owner(), kMarkerGlyph, 30, Theme::Shade(tone))->outlineWidth = 0;
    return parts;
}

Drawers::Drawer BuildDrawer(Ref<Object> parent, std::string name, const std::string& title, Theme::Tone tone,
                            char32_t glyph, float across) {
    Drawers::Drawer drawer;
    drawer.root = Theme::Pin(parent, std::move(name), {0.5f, 0}, {Drawers::kPanelShift, Drawers::kClosedHeight},
                             Drawers::kPanelSize)
                      ->Owner();
    const Ref<RectTransform> panel = Theme::Fill(drawer.root, "Panel");
    // At rest the drawer's top is at -210 + 372 = 162, exactly the window's bottom edge, so the
    // whole panel is cut off. Open, the panel's bottom is at 150 + 24 = 174, which is 12 above
    // that edge.
    panel->SetOffsetMin({0, Drawers::kPanelMargin});
    Theme::Raised(panel->Owner(), Palette::kCream, Palette::kCreamShade, 12, 44)->raycastTarget = true;
    const Ref<Object> band =
        Theme::Pin(drawer.root, "Title", {0.5f, 1}, {0, -14}, {Drawers::kPanelSize.x - 60, 70})->Owner();
    Theme::Rounded(band, Theme::Face(tone), 30)->raycastTarget = false;
    Theme::Label(Theme::Fill(band, "Text", 8)->Owner(), title, 46);
    const Ref<RectTransform> content = Theme::Fill(drawer.root, "Content", 20);
    content->SetOffsetMin({20, 20 + Drawers::kPanelMargin});
    // The title band ends 84 below the top, so the content starts 8 under it. What remains is 720
    // wide and 372 - 44 - 92 = 236 high.
    content->SetOffsetMax({-20, -92});
    drawer.content = content->Owner();
    drawer.openBig = Tab(drawer.root, "Open", across, kBigTab, tone, glyph, title);
    drawer.openSmall = Tab(drawer.root, "OpenSmall", across, kSmallTab, tone, glyph, "");
    // Both tabs stand in the same place, so exactly one may be active. Build swaps them for the
    // shop drawers.
    drawer.openSmall.root->SetActive(false);
    return drawer;
}

Drawers::UpgradeRow BuildUpgradeRow(Ref<Object> content, std::string name, float across, char32_t glyph,
                                    Theme::Tone tone) {
    Drawers::UpgradeRow row;
    // The card is as high as the drawer's content, and two cards of 352 leave 16 between them in
    // its width of 720. Enlarging the card means enlarging the panel too.
    row.root = Theme::Pin(content, std::move(name), {across, 0.5f}, {0, 0}, {352, 236})->Owner();
    Theme::Raised(row.root, kWhite, Palette::kCreamShade, 8, 32)->raycastTarget = false;
    const Ref<Object> badge = Theme::Pin(row.root, "Badge", {0, 1}, {16, -16}, {88, 88})->Owner();
    Theme::Raised(badge, Theme::Face(tone), Theme::Shade(tone), 6, 44)->raycastTarget = false;
    Theme::Icon(Theme::Fill(badge, "Glyph")->Owner(), glyph, 50);
    // Title, level and price start empty and need their text set before the card is shown.
    row.title = Theme::Label(Theme::Pin(row.root, "Title", {0, 1}, {118, -14}, {220, 54})->Owner(), "", 40,
                             TextAnchor::MiddleLeft, Palette::kInk);
    row.title->outlineWidth = 0;
    row.level = Theme::Label(Theme::Pin(row.root, "Level", {0, 1}, {118, -66}, {220, 44})->Owner(), "", 32,
                             TextAnchor::MiddleLeft, Palette::kGreyShade);
    row.level->outlineWidth = 0;

    Theme::ButtonParts& buy = row.buy;
    buy.root = Theme::Pin(row.root, "Buy", {0.5f, 0}, {0, 18}, {316, 100})->Owner();
    buy.face = Theme::Raised(buy.root, Theme::Face(Theme::Tone::Green), Theme::Shade(Theme::Tone::Green), 9, 34);
    buy.button = buy.root->Add<Button>();
    buy.button->pressedColor = {0.82f, 0.82f, 0.86f, 1};
    buy.button->disabledColor = {0.62f, 0.62f, 0.66f, 1};
    buy.root->Add<PressScale>();
    row.payIcon = Theme::Pin(buy.root, "Pay", {0, 0.5f}, {30, 0}, {64, 64})->Owner()->Add<Image>();
    row.payIcon->preserveAspect = true;
    row.payIcon->raycastTarget = false;
    row.payIcon->sprite = Drawers::CoinSprite();
    const Ref<RectTransform> price = Theme::Fill(buy.root, "Price");
    price->SetOffsetMin({110, 0});
    price->SetOffsetMax({-24, 0});
    row.price = Theme::Label(price->Owner(), "", 50, TextAnchor::MiddleLeft);
    // The price doubles as the button's label, so changing either changes the same text. The
    // payment picture is kept in `payIcon`, and `buy.icon` stays unset.
    buy.label = row.price;
    // Added after the payment icon and the price, which makes it child 2; a new child has to go
    // after it.
    const Ref<Object> marker = Theme::Pin(buy.root, "Marker", {1, 1}, {10, 14}, {46, 46})->Owner();
    Theme::Raised(marker, Palette::kRed, Palette::kRedShade, 4, 23)->raycastTarget = false;
    Theme::Icon(Theme::Fill(marker, "Glyph")->Owner(), kMarkerGlyph, 24)->outlineWidth = 0;
    return row;
}

/// A picture of `kIconPixels` squared from a coverage test per pixel, four samples each for smooth edges.
template <class Paint>
Sprite Painted(Paint paint) {
    auto texture = std::make_shared<Texture>(kIconPixels, kIconPixels, Color{1, 1, 1, 0});
    for (int y = 0; y < kIconPixels; ++y) {
        for (int x = 0; x < kIconPixels; ++x) {
            Color sum{0, 0, 0, 0};
            for (const float dy : {0.25f, 0.75f}) {
                for (const float dx : {0.25f, 0.75f}) {
                    // Maps the sample to -1 to 1 on both axes, with y upwards as texture rows run
                    // from the bottom. The first sample of pixel 0 lands at 0.25 / 64 * 2 - 1,
                    // about -0.99.
                    const Color c = paint((x + dx) / kIconPixels * 2 - 1, (y + dy) / kIconPixels * 2 - 1);
                    // Colours are weighted by alpha so that clear samples do not darken an edge.
                    // With two samples of the coin's colour and two clear ones, the sum is divided
                    // by 2, giving the full colour at alpha 0.5.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            // A pixel with no coverage has a zero alpha sum, so it is set to clear white instead
            // of being divided.
            const float a = sum.a / 4;
            texture->SetPixel(x, y, a > 0 ? Color{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, a} : Color{1, 1, 1, 0});
        }
    }
    return Sprite::Whole(texture);
}

}  // namespace

const Sprite& Drawers::CoinSprite() {
    static const Sprite sprite = Painted([](float x, float y) {
        // The tests run from the outside in, each relying on the ones before: 0.85 from the centre
        // passes the first and lands in the darker rim.
        const float r = std::hypot(x, y);
        if (r > 0.95f) return Color{0, 0, 0, 0};
        if (r > 0.78f) return Palette::kCoinShade;
        // A raised bar across the face reads as the coin's mark.
        if (std::abs(x) < 0.14f && std::abs(y) < 0.45f) return Palette::kCoinShade;
        return Palette::kCoin;
    });
    return sprite;
}

const Sprite& Drawers::VideoSprite() {
    static const Sprite sprite = Painted([](float x, float y) {
        // Distance beyond an inner box of 0.7 by 0.5. Allowing 0.25 of it gives a rounded
        // rectangle reaching 0.95 by 0.75: (0.9, 0) is inside, while (0.9, 0.7) is about 0.28 away
        // and left clear.
        const float qx = std::max(std::abs(x) - 0.7f, 0.0f), qy = std::max(std::abs(y) - 0.5f, 0.0f);
        if (std::hypot(qx, qy) > 0.25f) return Color{0, 0, 0, 0};
        // The play sign: a triangle pointing right.
        const bool play = x > -0.3f && x < 0.4f && std::abs(y) < (0.4f - x) * 0.75f;
        // The sign is 0.525 high on either side of the middle at its left edge and narrows to a
        // point at x = 0.4.
        return play ? kWhite : Palette::kRed;
    });
    return sprite;
}

// Ends on exactly 1, so the drawer is left at its natural size after the overshoot of 6 percent.
AnimationCurve Drawers::PopCurve() { return AnimationCurve::Through({{0, 1}, {0.9f, 1.06f}, {1, 1}}); }

Drawers Drawers::Build(Ref<Object> hud) {
    Drawers drawers;
    drawers.root = Theme::Fill(hud, "Drawers")->Owner();
    const Ref<RectTransform> window = Theme::Fill(drawers.root, "Window");
    window->SetOffsetMin({0, kWindowBottom});
    window->Owner()->Add<RectMask>();
    const Ref<RectTransform> shelf = Theme::Fill(window->Owner(), "Shelf");
    // Undoes the window's raised bottom, so that drawer heights are measured from the HUD's bottom
    // edge and not the window's. The two offsets must change together.
    shelf->SetOffsetMin({0, -kWindowBottom});
    drawers.shelf = shelf->Owner();
    // The upgrade drawer comes last, over the others, as it is the one open when play starts.
    drawers.costumes = BuildDrawer(drawers.shelf, "Costumes", "COSTUMES", Theme::Tone::Orange, Glyphs::kUser, 0.58f);
    drawers.hats = BuildDrawer(drawers.shelf, "Hats", "HATS", Theme::Tone::Red, kHatGlyph, 0.86f);
    // The big tab spans about 32 to 332 of the panel's 760, and the small costume tab begins near
    // 371. A big costume tab would start near 291 and overlap it.
    drawers.upgrades = BuildDrawer(drawers.shelf, "Upgrades", "UPGRADES", Theme::Tone::Blue, Glyphs::kArrowUp, 0.24f);
    // Only the upgrade drawer's tab is big; the shop drawers keep theirs small beside it.
    for (Drawer* shop : {&drawers.costumes, &drawers.hats}) {
        shop->openBig.root->SetActive(false);
        shop->openSmall.root->SetActive(true);
    }
    drawers.speed = BuildUpgradeRow(drawers.upgrades.content, "Speed", 0, Glyphs::kBolt, Theme::Tone::Orange);
    drawers.capacity = BuildUpgradeRow(drawers.upgrades.content, "Capacity", 1, Glyphs::kStack, Theme::Tone::Blue);
    drawers.costumeShop = SkinShopDrawer::Build(drawers.costumes.content);
    drawers.hatShop = SkinShopDrawer::Build(drawers.hats.content);
    // A child of the root and not of the window, so the mask does not cut it. Once the anchors
    // span the bottom edge, its width of 0 means the parent's full width.
    drawers.banner = Theme::Pin(drawers.root, "Banner", {0.5f, 0}, {0, 0}, {0, 150});
    drawers.banner->SetAnchors({0, 0}, {1, 0});
    drawers.banner->SetPivot({0.5f, 0.5f});
    return drawers;
}

}  // namespace content
