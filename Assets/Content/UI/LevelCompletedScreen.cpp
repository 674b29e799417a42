/*
 * Builds the screen shown at the end of a plot, in its first state: the video offer and the
 * multiplier bar are visible, while the next button, the final sum and the hammer line exist but
 * are hidden. LevelCompletedScreen::Build lays out the title and a panel, and BuildMultiplier adds
 * the bar of zones, labels and pointer to that panel. Later steps of the screen only switch
 * objects on and off and write texts through the returned references. Several groups are read by
 * child index, so the order of creation is part of the contract.
 */
#include "Content/UI/LevelCompletedScreen.h"

#include "Content/Effects/Effects.h"
#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Engine/Core/Strings.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace content {

using namespace engine;

namespace {

struct Zone {
    const char* label;
    float from, to;
    Color color;
};

/// The zones from the centre out, in canvas units of the pointer's reach; the labels follow this order, right side
/// first, as the bar's script reads them.
constexpr float kEnds[] = {0, 40, 125, 210, 280};
// Entry i colours the ring between kEnds[i] and kEnds[i + 1], so this list is always one shorter
// than kEnds.
constexpr Color kZoneColors[] = {Palette::kRed, Palette::kOrange, Palette::kBlue, Palette::kGreyShade};

// Creates "Zones", "Labels" and "Pointer" in this order, to match kZones, kLabels and kPointer.
void BuildMultiplier(LevelCompletedScreen& screen, Ref<Object> panel) {
    // Twice the outermost end makes 560 units. The pointer's swing of 255 therefore stops inside
    // the outer ring, which runs from 210 to 280.
    screen.multiplier = Theme::Pin(panel, "Multiplier", {0.5f, 0.5f}, {0, -80}, {2 * kEnds[4], 92})->Owner();
    // Drawn half as large again as the pointer's reach, which the bar's script measures in its own units.
    screen.multiplier->SetLocalScale({1.5f, 1.5f, 1});
    const Ref<Object> zones = Theme::Fill(screen.multiplier, "Zones")->Owner();
    const Ref<Object> labels = Theme::Fill(screen.multiplier, "Labels")->Owner();
    // Adds one zone and its label at the same spot. Ring 0 is a single zone across the centre and
    // ignores side. For ring 2 on the left, from is -210 and width 85, which puts the centre at
    // -167.5 and gives the label "x3".
    const auto zone = [&](int ring, float side) {
        const float from = ring == 0 ? -kEnds[1] : side > 0 ? kEnds[ring] : -kEnds[ring + 1];
        const float width = ring == 0 ? 2 * kEnds[1] : kEnds[ring + 1] - kEnds[ring];
        // Taking 4 off the width leaves a gap of 4 units between neighbouring zones without moving
        // their centres.
        const Ref<RectTransform> rect = Theme::Pin(zones, "Zone", {0.5f, 0.5f}, {from + width / 2, 0}, {width - 4, 80});
        const Ref<Image> image = Theme::Rounded(rect->Owner(), kZoneColors[ring], 14);
        image->raycastTarget = false;
        // Rings 0 to 3 give x5 to x2. Both sides use the same names, so "x4" occurs twice among
        // the labels and only the child index tells them apart.
        const std::string text = Concat("x", 5 - ring);
        Theme::Label(Theme::Pin(labels, text, {0.5f, 0.5f}, {from + width / 2, 0}, {width - 8, 70})->Owner(), text,
                     ring == 0 ? 50 : 42);
    };
    // These calls fix the child order: 0 is the centre, 1 to 3 go outwards on the right, 4 to 6
    // outwards on the left.
    zone(0, 1);
    for (int ring = 1; ring <= 3; ++ring) zone(ring, 1);
    for (int ring = 1; ring <= 3; ++ring) zone(ring, -1);

    // The pointer marks the zone from above and below its edges, leaving the zone's label readable.
    screen.pointer = Theme::Pin(screen.multiplier, "Pointer", {0.5f, 0.5f}, {0, 0}, {60, 84});
    const Ref<Object> caret = Theme::Pin(screen.pointer->Owner(), "Caret", {0.5f, 1}, {0, 56}, {60, 56})->Owner();
    // Aligned to the bottom of its box so that the caret's tip stays close to the zones whatever
    // space the glyph leaves above.
    Theme::Icon(caret, 0xf0d7, 72)->alignment = TextAnchor::LowerCenter;
    const Ref<Object> needle = Theme::Pin(screen.pointer->Owner(), "Needle", {0.5f, 0}, {0, -16}, {10, 18})->Owner();
    Theme::Rounded(needle, kWhite, 5)->raycastTarget = false;
}

}  // namespace

LevelCompletedScreen LevelCompletedScreen::Build(Ref<Object> parent) {
    LevelCompletedScreen screen;
    // The order of 30 puts this screen above the HUD at 0 and below the loading overlay at 100.
    screen.root = Theme::ScreenCanvas(parent, "LevelCompleted", 30);
    Theme::Blocker(screen.root, Palette::kDim);
    screen.confetti = Theme::Fill(screen.root, "Confetti");
    // Anchored from half the height to the top over the full width, so the area follows the
    // screen's size.
    screen.confetti->SetAnchors({0, 0.5f}, {1, 1});

    screen.level =
        Theme::Label(Theme::Pin(screen.root, "Level", {0.5f, 0.5f}, {0, 620}, {800, 90})->Owner(), "LEVEL 1", 80);
    const Ref<Text> cheer = Theme::Label(Theme::Pin(screen.root, "Cheer", {0.5f, 0.5f}, {0, 510}, {960, 130})->Owner(),
                                         "COMPLETED!", 130, TextAnchor::MiddleCenter, Palette::kCoin);
    cheer->outlineWidth = 12;

    // Holds everything except the title lines and the effects, so the whole offer can be handled
    // as one object.
    screen.panel = Theme::Fill(screen.root, "Panel")->Owner();
    const Ref<Object> panel = screen.panel;

    // One picture a landmark; the level-end widget shows one and fills it (child 0) as the bonus level nears.
    screen.landmarks = Theme::Pin(panel, "Landmarks", {0.5f, 0.5f}, {0, 330}, {190, 190})->Owner();
    constexpr char32_t kLandmarkGlyphs[kLandmarks] = {Glyphs::kHome, Glyphs::kUniversity, Glyphs::kBuilding,
                                                      Glyphs::kFlag};
    for (int i = 0; i < kLandmarks; ++i) {
        const Ref<Object> picture = Theme::Fill(screen.landmarks, Concat("Landmark", i))->Owner();
        Theme::Raised(picture, Palette::kGlass, Palette::kInk.WithAlpha(0.4f), 8, 50)->raycastTarget = false;
        // Has to be the picture's first child, as the widget fills child 0. The glyph is created
        // after it and so stays visible on top.
        const Ref<Image> fill = Theme::Fill(picture, "Fill", 12)->Owner()->Add<Image>();
        fill->sprite = Theme::RoundedSprite();
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Vertical;
        fill->fillOrigin = Image::FillOrigin::Bottom;
        // A starting value only; the level-end widget writes the real progress.
        fill->fillAmount = 0.4f;
        fill->color = Palette::kCoin;
        fill->raycastTarget = false;
        Theme::Icon(Theme::Fill(picture, "Glyph")->Owner(), kLandmarkGlyphs[i], 120);
        // Only the first landmark starts visible, so showing another one means hiding this one as
        // well.
        picture->SetActive(i == 0);
    }

    const Theme::CounterParts money =
        Theme::Counter(panel, "Money", {0.5f, 0.5f}, {0, 150}, {520, 120}, Glyphs::kDollar, Theme::Tone::Coin, "$0");
    // Centres the counter on the panel. The position is set after the pivot, because it is
    // measured to the pivot.
    money.root->Get<RectTransform>()->SetPivot({0.5f, 0.5f});
    money.root->Get<RectTransform>()->SetAnchoredPosition({0, 150});
    screen.money = money.value;
    screen.money->alignment = TextAnchor::MiddleCenter;

    screen.hammerLine = Theme::Pin(panel, "Hammers", {0.5f, 0.5f}, {0, 20}, {500, 80})->Owner();
    Theme::Icon(Theme::Pin(screen.hammerLine, "Glyph", {0, 0.5f}, {60, 0}, {90, 90})->Owner(), Glyphs::kHammer, 64,
                Palette::kOrange);
    const Ref<RectTransform> hammerText = Theme::Fill(screen.hammerLine, "Text");
    // The text begins 170 units in, which leaves the left part to the hammer glyph.
    hammerText->SetOffsetMin({170, 0});
    Theme::Label(hammerText->Owner(), "+1 HAMMER", 60, TextAnchor::MiddleLeft);
    screen.hammerLine->SetActive(false);

    BuildMultiplier(screen, panel);

    screen.video = Theme::Button(panel, "Video", {0.5f, 0.5f}, {0, -260}, {580, 160}, Theme::Tone::Green, "GET 5X",
                                 Glyphs::kVideo);
    // Both sizes are set together, so that the upper limit for fitting the text agrees with the
    // new font size.
    screen.video.label->fontSize = screen.video.label->maxSize = 70;
    // The offer's sum is the button's second line; it stays empty until the mini game writes it.
    constexpr float kSumLine = 48;
    const Ref<RectTransform> label = screen.video.label->Owner()->Get<RectTransform>();
    // Lifts only the lower edge of the label and keeps its left edge.
    label->SetOffsetMin({label->OffsetMin().x, kSumLine});
    const Ref<RectTransform> icon = screen.video.icon->Owner()->Get<RectTransform>();
    // Taking 48 off the height around a centred pivot lowers the icon's top by 24; the y of 24 on
    // the next line puts it back, so the space is freed only at the bottom.
    icon->SetSizeDelta({icon->SizeDelta().x, icon->SizeDelta().y - kSumLine});
    icon->SetAnchoredPosition({icon->AnchoredPosition().x, kSumLine / 2});
    screen.multiplierMoney = Theme::Label(Theme::Pin(screen.video.root, "Sum", {0.5f, 0}, {0, 12}, {420, 50})->Owner(),
                                          "", 44, TextAnchor::MiddleCenter, Palette::kCoin);
    screen.noThanks =
        Theme::Button(panel, "NoThanks", {0.5f, 0.5f}, {0, -460}, {400, 96}, Theme::Tone::Grey, "No, thanks");

    // Has the same place and size as the video button, so the two must not be active together.
    screen.next = Theme::Button(panel, "Next", {0.5f, 0.5f}, {0, -260}, {580, 160}, Theme::Tone::Green, "NEXT",
                                Glyphs::kArrowRight);
    screen.next.label->fontSize = screen.next.label->maxSize = 84;
    screen.next.root->SetActive(false);

    // Sits where the multiplier bar is, at y -80, and takes its place once the sum is final.
    screen.result = Theme::Pin(panel, "Result", {0.5f, 0.5f}, {0, -80}, {760, 120})->Owner();
    const Ref<Object> line = Theme::Fill(screen.result, "Line")->Owner();
    Theme::Rounded(line, Palette::kGlass, 60)->raycastTarget = false;
    screen.resultMoney =
        Theme::Label(Theme::Fill(line, "Text", 10)->Owner(), "$0", 84, TextAnchor::MiddleCenter, Palette::kCoin);
    screen.result->SetActive(false);
    // Last, so that the screen's children keep their places.
    Effects::Confetti(screen.root, {0.5f, 1.02f, 0}, {1.0f, 0.04f, 0});
    return screen;
}

}  // namespace content
