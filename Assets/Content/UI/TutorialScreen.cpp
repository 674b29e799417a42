#include "Content/UI/TutorialScreen.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace content {

using namespace engine;

namespace {

constexpr float kArrowSize = 130;
/// How far the caption's middle stands over the arrow's tip: the arrow, the bobbing and a gap.
constexpr float kCaptionHeight = kArrowSize + 40 + 70;

Ref<Object> Caption(Ref<Object> pointer, std::string name, std::string text) {
    // Centred over the arrow: the view stands left of the player, so the targets lie right of the offers' column
    // and left of the picture's right edge alike.
    const Ref<RectTransform> rect = Theme::Pin(pointer, std::move(name), {0.5f, 0.5f}, {0, kCaptionHeight}, {480, 96});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, kCaptionHeight});
    const Ref<Object> caption = rect->Owner();
    Theme::Rounded(caption, Palette::kGlass, 50)->raycastTarget = false;
    Theme::Label(Theme::Fill(caption, "Text", 14)->Owner(), std::move(text), 50);
    return caption;
}

}  // namespace

std::vector<Vector3> TutorialScreen::HandLoop() {
    // A flat figure of eight: the finger goes left, right and back, as a player drags.
    constexpr float y = 120;
    return {{0, y, 0}, {-100, y + 35, 0}, {-150, y, 0}, {-100, y - 35, 0},
            {0, y, 0}, {100, y + 35, 0},  {150, y, 0},  {100, y - 35, 0}};
}

TutorialScreen TutorialScreen::Build(Ref<Object> parent) {
    TutorialScreen screen;
    screen.root = Theme::ScreenCanvas(parent, "Tutorial", 5);

    // The pointer is placed by its script over the point it aims at; its tip is its origin.
    screen.pointer = Theme::Pin(screen.root, "Pointer", {0.5f, 0.5f}, {0, 0}, {0, 0})->Owner();
    Caption(screen.pointer, "Take", "TAKE THE WOOD");
    Caption(screen.pointer, "Bring", "BRING IT TO THE HOUSE");
    const Ref<RectTransform> glow = Theme::Pin(screen.pointer, "Glow", {0.5f, 0.5f}, {0, 0}, {150, 70});
    const Ref<Image> disc = glow->Owner()->Add<Image>();
    disc->sprite = Theme::DiscSprite();
    disc->color = Palette::kWhite.WithAlpha(0.45f);
    disc->raycastTarget = false;
    const Ref<Object> arrow = Theme::Pin(screen.pointer, "Arrow", {0.5f, 0.5f}, {0, 0}, {0, 0})->Owner();
    const Ref<Object> holder = Theme::Pin(arrow, "Holder", {0.5f, 0.5f}, {0, 0}, {0, 0})->Owner();
    const Ref<RectTransform> image = Theme::Pin(holder, "Image", {0.5f, 0.5f}, {0, 0}, {kArrowSize, kArrowSize});
    image->SetPivot({0.5f, 0});
    image->SetAnchoredPosition({0, 0});
    const Ref<Text> glyph = Theme::Icon(image->Owner(), Glyphs::kArrowDown, kArrowSize, Palette::kCoin);
    glyph->outlineWidth = 8;
    glyph->alignment = TextAnchor::LowerCenter;

    // At the top of the view, under the level bar and left of the counters, clear of the column of offers: the
    // pointer stands over the plot and the upgrade drawer is open at the bottom. The hand's loop runs under the line,
    // in the hint's own space from its bottom edge.
    constexpr Vector2 kHintSize{420, 280};
    const Ref<RectTransform> hintRect = Theme::Pin(screen.root, "DragHint", {0.5f, 1}, {0, 0}, kHintSize);
    hintRect->SetPivot({0.5f, 0});
    hintRect->SetAnchoredPosition({-150, -200 - kHintSize.y});
    screen.hint = hintRect->Owner();
    const Ref<RectTransform> hand = Theme::Pin(screen.hint, "Hand", {0.5f, 0}, {0, 120}, {90, 90});
    hand->SetPivot({0.35f, 0.9f});
    Theme::Icon(hand->Owner(), Glyphs::kHand, 84);
    screen.hand = hand->Owner();
    // Two lines, so that the words stay large in the narrow room.
    const Ref<RectTransform> line = Theme::Pin(screen.hint, "Text", {0.5f, 1}, {0, 0}, {kHintSize.x, 110});
    screen.hintText = Theme::Label(line->Owner(), "HOLD AND DRAG TO MOVE", 46);
    screen.hintText->wrap = true;
    // Both wait for play: the pointer for its first target, the hint for the first level.
    screen.pointer->SetActive(false);
    screen.hint->SetActive(false);
    return screen;
}

}  // namespace content
