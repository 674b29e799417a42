/*
 * Builds the object tree of the play screen and returns the references through which it is driven
 * later. HudScreen::Build creates the canvas, places the fixed buttons and counters, lets
 * LevelBarWidget and Drawers add their own parts, and calls BuildOffer for each row of
 * kOfferLooks. The order of creation matters, because parts are addressed by child index as well
 * as through the returned struct. Nothing here reacts to play: labels and hidden looks are only
 * starting states.
 */
#include "Content/UI/HudScreen.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Content/UI/PressScale.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Main/services/RVButtonManager.h"

namespace content {

using namespace engine;

namespace {

// One row of the offer table. It holds only literals and plain values, so the whole table can be
// constexpr.
struct OfferLook {
    const char* name;
    char32_t glyph;
    Theme::Tone tone;
    /// The resting label under the icon.
    const char* label;
    /// Offers that a later feature brings are built hidden.
    bool shown;
};

// The row number is the offer's index in HudScreen::offers and its child index in the column, so
// rows can't be reordered alone. The coin row has to stay at kCoinOffer, 5, since that index
// decides which offer gets a single look.
constexpr OfferLook kOfferLooks[HudScreen::kOffers] = {
    {"Truck", Glyphs::kTruck, Theme::Tone::Orange, "TRUCK", false},
    {"Stack", Glyphs::kStack, Theme::Tone::Blue, "5min", true},
    {"Speed", Glyphs::kBolt, Theme::Tone::Orange, "5min", true},
    {"Production", Glyphs::kFactory, Theme::Tone::Green, "5min", true},
    {"Speed2", Glyphs::kGauge, Theme::Tone::Red, "5min", true},
    {"Coins", Glyphs::kDollar, Theme::Tone::Coin, "+2000", true},
};

/// Small, so that the column stays above and left of the machines at the plot's left edge and their panels.
constexpr Vector2 kOfferSize{104, 104};
/// The icon stands above the line of the label or countdown.
constexpr float kIconBottom = 36;
// The icon's area is what remains above kIconBottom: 104 - 36 = 68 units high, enough for a glyph
// of 46.
constexpr float kIconSize = 46;
constexpr float kTimerSize = 30;

/// A small film badge says that the offer plays a video.
void VideoBadge(Ref<Object> look) {
    // Pinned to the top right corner and pushed 10 units outwards, so the badge sticks out over
    // the tile's edge.
    const Ref<Object> badge = Theme::Pin(look, "Video", {1, 1}, {10, 10}, {40, 40})->Owner();
    Theme::Raised(badge, kWhite, Palette::kGreyShade, 4, 20)->raycastTarget = false;
    Theme::Icon(badge, Glyphs::kVideo, 22, Palette::kRed)->outlineWidth = 0;
}

// Returns the text so that a caller can keep it for a countdown, or drop it when the line never
// changes. The line is 10 units narrower than the tile.
Ref<Text> TimerLine(Ref<Object> look, const char* label, float size) {
    const Ref<Object> timer = Theme::Pin(look, "Timer", {0.5f, 0}, {0, 6}, {kOfferSize.x - 10, 36})->Owner();
    return Theme::Label(timer, label, size);
}

// Creates the button object first, then "Look" as child 0 and, with twoLooks, "Look2" as child 1.
// This order is what HudScreen::Offer promises to code that walks the children.
HudScreen::Offer BuildOffer(Ref<Object> column, const OfferLook& look, bool twoLooks) {
    HudScreen::Offer offer;
    // An alias into the result: everything written to parts ends up in offer.button.
    Theme::ButtonParts& parts = offer.button;
    parts.root = Theme::Pin(column, look.name, {0, 1}, {0, 0}, kOfferSize)->Owner();
    parts.button = parts.root->Add<Button>();
    parts.button->pressedColor = {0.82f, 0.82f, 0.86f, 1};
    parts.button->disabledColor = {0.62f, 0.62f, 0.66f, 1};
    parts.root->Add<PressScale>();

    const Ref<Object> first = Theme::Fill(parts.root, "Look")->Owner();
    parts.face = Theme::Raised(first, Theme::Face(look.tone), Theme::Shade(look.tone), 10, 32);
    // The button tints this face with its pressed and disabled colours, so the face must exist
    // before it is assigned.
    parts.button->targetGraphic = parts.face;
    const Ref<RectTransform> icon = Theme::Fill(first, "Icon");
    // The icon's rectangle stretches over the tile; raising only its lower edge by 36 keeps the
    // glyph clear of the timer line.
    icon->SetOffsetMin({0, kIconBottom});
    parts.icon = Theme::Icon(icon->Owner(), look.glyph, kIconSize);
    VideoBadge(first);
    offer.timer = TimerLine(first, look.label, kTimerSize);

    // Without a second look, secondFace and secondTimer keep their default values, so users of the
    // coin offer must not rely on them.
    if (twoLooks) {
        // The second look is the 7-minute offer's: a white tile that turns grey and counts down while it runs.
        const Ref<Object> second = Theme::Fill(parts.root, "Look2")->Owner();
        second->SetActive(false);
        // "Resting" has to be created before "Running": they are child 0 and child 1 of the second
        // look.
        const Ref<Object> resting = Theme::Fill(second, "Resting")->Owner();
        offer.secondFace = Theme::Raised(resting, kWhite, Theme::Shade(look.tone), 10, 32);
        const Ref<RectTransform> restingIcon = Theme::Fill(resting, "Icon");
        restingIcon->SetOffsetMin({0, kIconBottom});
        Theme::Icon(restingIcon->Owner(), look.glyph, kIconSize, Theme::Face(look.tone));
        VideoBadge(resting);
        // This text isn't kept, because "7min" is fixed. Only the running tile's text is returned,
        // as secondTimer.
        TimerLine(resting, "7min", kTimerSize)->color = Theme::Shade(look.tone);
        const Ref<Object> running = Theme::Fill(second, "Running")->Owner();
        running->SetActive(false);
        Theme::Raised(running, Palette::kGrey, Palette::kGreyShade, 10, 32)->raycastTarget = false;
        const Ref<RectTransform> runningIcon = Theme::Fill(running, "Icon");
        runningIcon->SetOffsetMin({0, kIconBottom});
        Theme::Icon(runningIcon->Owner(), look.glyph, kIconSize);
        offer.secondTimer = TimerLine(running, "07:00", kTimerSize);
    }
    parts.root->SetActive(look.shown);
    return offer;
}

}  // namespace

// Siblings are created from the back to the front, so the drawers, built last, lie over the offers
// and counters.
HudScreen HudScreen::Build(Ref<Object> parent, bool stageMode) {
    HudScreen hud;
    hud.root = Theme::ScreenCanvas(parent, "Hud", 0);

    hud.pause = Theme::Button(hud.root, "Pause", {0, 1}, {36, -50}, {120, 120}, Theme::Tone::Blue, "", Glyphs::kPause);
    hud.levelBar = LevelBarWidget::Build(hud.root, stageMode);

    // The two counters and the map button share the top right corner. Their y offsets step down by
    // 136 and 130, more than the heights of 110 and 100 above them, so they don't overlap.
    hud.coins =
        Theme::Counter(hud.root, "Coins", {1, 1}, {-36, -214}, {440, 110}, Glyphs::kDollar, Theme::Tone::Coin, "0");
    hud.hammers =
        Theme::Counter(hud.root, "Hammers", {1, 1}, {-36, -350}, {400, 100}, Glyphs::kHammer, Theme::Tone::Orange, "0");
    hud.cityMap =
        Theme::Button(hud.root, "CityMap", {1, 1}, {-36, -480}, {150, 150}, Theme::Tone::Green, "", Glyphs::kMap);

    // The column is 104 + 16 = 120 units wide, a little more than an offer.
    hud.offerColumn = Theme::Pin(hud.root, "Offers", {0, 1}, {24, -190}, {kOfferSize.x + 16, 1200})->Owner();
    const Ref<VerticalLayoutGroup> column = hud.offerColumn->Add<VerticalLayoutGroup>();
    // The offers' script sets the spacing again for the look they take.
    column->spacing = RVButtonManager::kFirstLookSpacing;
    // Offers 0 to 4 get both looks and offer 5 only one. The hidden truck offer is built in full
    // too, so the later indices don't shift.
    for (int i = 0; i < kOffers; ++i) hud.offers[i] = BuildOffer(hud.offerColumn, kOfferLooks[i], i != kCoinOffer);
    hud.drawers = Drawers::Build(hud.root);
    return hud;
}

}  // namespace content
