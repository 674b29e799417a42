#include "Content/UI/HudScreen.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"

namespace content {

using namespace engine;

namespace {

struct OfferLook {
    const char* name;
    char32_t glyph;
    Theme::Tone tone;
    /// Offers that a later feature brings are built hidden.
    bool shown;
};

constexpr OfferLook kOfferLooks[HudScreen::kOffers] = {
    {"Truck", Glyphs::kTruck, Theme::Tone::Orange, false}, {"Stack", Glyphs::kStack, Theme::Tone::Blue, true},
    {"Speed", Glyphs::kBolt, Theme::Tone::Orange, true},   {"Production", Glyphs::kFactory, Theme::Tone::Green, true},
    {"Speed2", Glyphs::kGauge, Theme::Tone::Red, false},
};

constexpr Vector2 kOfferSize{168, 188};

HudScreen::Offer BuildOffer(Ref<Object> column, const OfferLook& look) {
    HudScreen::Offer offer;
    offer.button = Theme::Button(column, look.name, {0, 1}, {0, 0}, kOfferSize, look.tone, "", look.glyph);
    const Ref<RectTransform> icon = offer.button.icon->Rectangle();
    icon->SetOffsetMin({0, 60});
    offer.button.icon->fontSize = offer.button.icon->maxSize = 74;
    const Ref<Object> timer = Theme::Pin(offer.button.root, "Timer", {0.5f, 0}, {0, 14}, {150, 56})->Owner();
    offer.timer = Theme::Label(timer, "5min", 46);
    // A small film badge says that the offer plays a video.
    const Ref<Object> badge = Theme::Pin(offer.button.root, "Video", {1, 1}, {16, 16}, {64, 64})->Owner();
    Theme::Raised(badge, kWhite, Palette::kGreyShade, 4, 32)->raycastTarget = false;
    Theme::Icon(badge, Glyphs::kVideo, 34, Palette::kRed)->outlineWidth = 0;
    offer.button.root->SetActive(look.shown);
    return offer;
}

}  // namespace

HudScreen HudScreen::Build(Ref<Object> parent, bool stageMode) {
    HudScreen hud;
    hud.root = Theme::ScreenCanvas(parent, "Hud", 0);

    hud.pause = Theme::Button(hud.root, "Pause", {0, 1}, {36, -50}, {120, 120}, Theme::Tone::Blue, "", Glyphs::kPause);
    hud.levelBar = LevelBarWidget::Build(hud.root, stageMode);

    hud.coins =
        Theme::Counter(hud.root, "Coins", {1, 1}, {-36, -214}, {440, 110}, Glyphs::kDollar, Theme::Tone::Coin, "0");
    hud.hammers =
        Theme::Counter(hud.root, "Hammers", {1, 1}, {-36, -350}, {400, 100}, Glyphs::kHammer, Theme::Tone::Orange, "0");
    hud.cityMap =
        Theme::Button(hud.root, "CityMap", {1, 1}, {-36, -480}, {150, 150}, Theme::Tone::Green, "", Glyphs::kMap);

    hud.offerColumn = Theme::Pin(hud.root, "Offers", {0, 1}, {40, -214}, {kOfferSize.x + 30, 1100})->Owner();
    const Ref<VerticalLayoutGroup> column = hud.offerColumn->Add<VerticalLayoutGroup>();
    column->spacing = 34;
    for (int i = 0; i < kOffers; ++i) hud.offers[i] = BuildOffer(hud.offerColumn, kOfferLooks[i]);
    return hud;
}

}  // namespace content
