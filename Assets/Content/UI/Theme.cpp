/*
 * Supplies the parts that the screens are put together from. Pin and Fill create a child object
 * with its rect, Rounded and Raised give an object its face, and Label and Icon its text; Card,
 * Button and Counter combine these. The rounded shapes draw from two sprites computed in code at
 * first use and shared from then on. Most measures inside a button or counter derive from its
 * height, so a change of size carries through to icon, text and padding.
 */
#include "Content/UI/Theme.h"

#include <algorithm>
#include <cmath>

#include "Content/UI/Palette.h"
#include "Content/UI/PressScale.h"
#include "Engine/Graphics/Font.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Shadow.h"
#include "Engine/UI/Text.h"

namespace content {

using namespace engine;

namespace {

constexpr int kSpriteSize = 128;
/// The rim is this many texture pixels wide, so that a corner drawn one unit a pixel is smooth but not blurred.
constexpr float kSoftness = 1.5f;

/// A white texture whose alpha is a rounded square `radius` pixels round, one pixel in from the edge.
TexturePtr RoundedTexture(float radius) {
    auto texture = std::make_shared<Texture>(kSpriteSize, kSpriteSize, Color{1, 1, 1, 0});
    // Half the side of the shape: 64 - 1 = 63.
    const float half = kSpriteSize / 2.0f - 1;
    for (int y = 0; y < kSpriteSize; ++y) {
        for (int x = 0; x < kSpriteSize; ++x) {
            // How far the pixel's centre lies past the point where the rounding starts, negative
            // before it; abs folds the four quarters into one. With a radius of 40 the rounding
            // starts 63 - 40 = 23 from the middle, so x = 100 gives 100.5 - 64 - 23 = 13.5.
            const float px = std::abs(x + 0.5f - kSpriteSize / 2.0f) - (half - radius);
            const float py = std::abs(y + 0.5f - kSpriteSize / 2.0f) - (half - radius);
            // Beyond both starts this is the distance from the corner's centre, beside a straight
            // edge just the larger of the two, and in the core it is negative. Less the radius, it
            // is the signed distance to the outline.
            const float outside = std::hypot(std::max(px, 0.0f), std::max(py, 0.0f)) + std::min(std::max(px, py), 0.0f);
            // Half opaque on the outline, solid from 0.75 pixels inside and clear from 0.75
            // outside: 0.3 outside gives 0.5 - 0.3 / 1.5 = 0.3.
            const float alpha = std::clamp(0.5f - (outside - radius) / kSoftness, 0.0f, 1.0f);
            // Clear pixels stay white too, so that filtering across the rim mixes in no dark
            // fringe.
            texture->SetPixel(x, y, Color{1, 1, 1, alpha});
        }
    }
    return texture;
}

}  // namespace

const Sprite& Theme::RoundedSprite() {
    static const Sprite sprite = [] {
        Sprite rounded = Sprite::Whole(RoundedTexture(kSpriteCorner));
        // Borders of 64 from each side meet in the middle, so each rounded quarter is kept whole
        // as a corner and only the line between them stretches.
        const float border = kSpriteSize / 2.0f;
        rounded.border = {border, border, border, border};
        return rounded;
    }();
    return sprite;
}

const Sprite& Theme::DiscSprite() {
    // The radius of 63 equals half the shape's side, so no straight edge is left and the square
    // becomes a circle.
    static const Sprite sprite = Sprite::Whole(RoundedTexture(kSpriteSize / 2.0f - 1));
    return sprite;
}

Color Theme::Face(Tone tone) {
    switch (tone) {
        case Tone::Green: return Palette::kGreen;
        case Tone::Orange: return Palette::kOrange;
        case Tone::Blue: return Palette::kBlue;
        case Tone::Red: return Palette::kRed;
        case Tone::Grey: return Palette::kGrey;
        case Tone::Coin: return Palette::kCoin;
    }
    // Reached only by a value outside the enum. With no default case in the switch, a compiler can
    // warn when a new tone is not handled.
    return Palette::kGrey;
}

// Has to pair with Face tone by tone, since the two are used together for a face and its lip.
Color Theme::Shade(Tone tone) {
    switch (tone) {
        case Tone::Green: return Palette::kGreenShade;
        case Tone::Orange: return Palette::kOrangeShade;
        case Tone::Blue: return Palette::kBlueShade;
        case Tone::Red: return Palette::kRedShade;
        case Tone::Grey: return Palette::kGreyShade;
        case Tone::Coin: return Palette::kCoinShade;
    }
    return Palette::kGreyShade;
}

Ref<RectTransform> Theme::Pin(Ref<Object> parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
    const Ref<RectTransform> rect = parent->AddChild(std::move(name))->Add<RectTransform>();
    rect->SetAnchors(anchor, anchor);
    // The anchor doubles as the pivot, so the position runs from a point of the parent to the same
    // point of the rect: {0.5, 1} with {0, -160} puts the top edge 160 below the parent's.
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Ref<RectTransform> Theme::Fill(Ref<Object> parent, std::string name, float inset) {
    const Ref<RectTransform> rect = parent->AddChild(std::move(name))->Add<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({inset, inset});
    // Offsets count from the parent's corners, so the upper one is negative to go inwards: an
    // inset of 8 in a parent 100 wide leaves 84. Callers move single edges afterwards by setting
    // an offset again.
    rect->SetOffsetMax({-inset, -inset});
    return rect;
}

Ref<Image> Theme::Rounded(Ref<Object> object, Color color, float corner) {
    const Ref<Image> image = object->Add<Image>();
    image->sprite = RoundedSprite();
    image->type = Image::Type::Sliced;
    image->pixelsPerUnitMultiplier = corner / kSpriteCorner;
    image->color = color;
    return image;
}

Ref<Image> Theme::Raised(Ref<Object> object, Color color, Color shade, float depth, float corner) {
    const Ref<Image> image = Rounded(object, color, corner);
    const Ref<Shadow> lip = object->Add<Shadow>();
    lip->effectColor = shade;
    // The same shape in the darker shade, moved down, shows as a lip under the face. It reaches
    // `depth` below the rect, so neighbours need that much more room.
    lip->distance = {0, -depth};
    return image;
}

Ref<Object> Theme::WorldCanvas(Ref<Object> parent, std::string name, Vector2 size, Vector3 localPosition, float scale) {
    const Ref<Object> canvas = parent->AddChild(std::move(name), localPosition);
    // The size is in canvas units and the scale turns them into the parent's: 400 wide at 0.01
    // covers 4.
    canvas->SetLocalScale({scale, scale, scale});
    canvas->Add<RectTransform>()->SetSizeDelta(size);
    canvas->Add<Canvas>()->mode = Canvas::Mode::World;
    return canvas;
}

Ref<Object> Theme::Card(Ref<Object> parent, std::string name, Vector2 size, std::string title) {
    const Ref<Object> card = Pin(parent, std::move(name), {0.5f, 0.5f}, {0, 0}, size)->Owner();
    // The card takes taps itself, so that one beside its buttons stops here.
    Raised(card, Palette::kCream, Palette::kCreamShade, 14, 48)->raycastTarget = true;
    // The title band sits over the card's top edge like a ribbon.
    const Ref<RectTransform> band = Pin(card, "Title", {0.5f, 1}, {0, 50}, {size.x - 80, 130});
    Raised(band->Owner(), Palette::kHeader, Palette::kHeaderShade, 10, 40)->raycastTarget = false;
    const Ref<RectTransform> text = Fill(band->Owner(), "Text", 16);
    Label(text->Owner(), std::move(title), 72);
    return card;
}

Ref<Text> Theme::Label(Ref<Object> object, std::string text, float size, TextAnchor alignment, Color color) {
    const Ref<Text> label = object->Add<Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->alignment = alignment;
    label->color = color;
    label->wrap = false;
    // Without wrapping, a text too long for its rect shrinks instead, from the size asked for down
    // to half of it, rounded down: 45 may go to 22.
    label->bestFit = true;
    label->maxSize = size;
    label->minSize = std::floor(size / 2);
    label->outlineColor = Palette::kInk;
    // Grows with the text but not below 3: size 30 would give 2.4 and gets 3, size 72 gives 5.76.
    label->outlineWidth = std::max(3.0f, size * 0.08f);
    // Lets a tap on a button's text or icon go to the button beneath.
    label->raycastTarget = false;
    return label;
}

// Encodes one code point as UTF-8 in one to three bytes, so it needs a value below 0x10000. For
// example, 0x20ac becomes e2 82 ac.
std::string Theme::GlyphText(char32_t glyph) {
    std::string utf8;
    if (glyph < 0x80) {
        utf8 += static_cast<char>(glyph);
    } else if (glyph < 0x800) {
        utf8 += static_cast<char>(0xc0 | glyph >> 6);
        utf8 += static_cast<char>(0x80 | (glyph & 0x3f));
    } else {
        utf8 += static_cast<char>(0xe0 | glyph >> 12);
        utf8 += static_cast<char>(0x80 | (glyph >> 6 & 0x3f));
        utf8 += static_cast<char>(0x80 | (glyph & 0x3f));
    }
    return utf8;
}

Ref<Text> Theme::Icon(Ref<Object> object, char32_t glyph, float size, Color color) {
    // An icon is a letter of the icon font, so it gets a label's outline, shrinking and lack of
    // taps as well.
    const Ref<Text> icon = Label(object, GlyphText(glyph), size, TextAnchor::MiddleCenter, color);
    icon->font = Font::Icons();
    return icon;
}

Theme::ButtonParts Theme::Button(Ref<Object> parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                                 Tone tone, std::string label, char32_t glyph) {
    ButtonParts parts;
    parts.root = Pin(parent, std::move(name), anchor, position, size)->Owner();
    // The lip is 9% of the height, held between 6 and 14: a height of 150 gives 13.5, and one of
    // 50 gets 6 instead of 4.5.
    parts.face = Raised(parts.root, Face(tone), Shade(tone), std::clamp(size.y * 0.09f, 6.0f, 14.0f),
                        std::min(kCorner, size.y * 0.4f));
    parts.button = parts.root->Add<engine::Button>();
    parts.button->pressedColor = {0.82f, 0.82f, 0.86f, 1};
    parts.button->disabledColor = {0.62f, 0.62f, 0.66f, 1};
    parts.root->Add<PressScale>();

    const float iconSize = size.y * 0.52f;
    const float labelSize = std::min(size.y * 0.46f, 64.0f);
    // Without a label the icon is centred on the whole button and parts.label stays unset; without
    // a glyph either, only the face is left.
    if (label.empty()) {
        if (glyph) parts.icon = Icon(Fill(parts.root, "Icon")->Owner(), glyph, iconSize);
        return parts;
    }
    // Icon and label are centred as one group, measured with the label they start with; a longer label later grows
    // to the right and shrinks to fit.
    const float pad = size.y * 0.3f;
    const float iconWidth = glyph ? iconSize * 1.15f : 0;
    const float gap = glyph ? size.y * 0.12f : 0;
    TextSettings settings;
    // Has to be the size that Label gets below, or the group would be centred by a wrong width.
    settings.size = labelSize;
    const float room = size.x - 2 * pad - iconWidth - gap;
    // Capping the width at the room keeps the group from starting left of the padding. At 580 by
    // 150 the padding is 45, the icon 89.7 and the gap 18, so the room is 382.3: a label 200 wide
    // starts the group at 136.15, one wider than the room at 45.
    const float textWidth = std::min(FontLayout::Measure(label, settings).x, room);
    const float start = (size.x - iconWidth - gap - textWidth) / 2;
    if (glyph) {
        const Ref<RectTransform> icon = Pin(parts.root, "Icon", {0, 0.5f}, {start, 0}, {iconWidth, size.y});
        icon->SetPivot({0, 0.5f});
        parts.icon = Icon(icon->Owner(), glyph, iconSize);
    }
    const Ref<RectTransform> text = Fill(parts.root, "Label");
    // With an icon, the text starts right behind the gap and is aligned left to stay next to it;
    // alone, it is centred between equal paddings.
    text->SetOffsetMin({glyph ? start + iconWidth + gap : pad, 0});
    text->SetOffsetMax({-pad, 0});
    parts.label =
        Label(text->Owner(), std::move(label), labelSize, glyph ? TextAnchor::MiddleLeft : TextAnchor::MiddleCenter);
    return parts;
}

Theme::CounterParts Theme::Counter(Ref<Object> parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                                   char32_t glyph, Tone disc, std::string value) {
    CounterParts parts;
    parts.root = Pin(parent, std::move(name), anchor, position, size)->Owner();
    // Corners of half the height turn the ends into half circles.
    Rounded(parts.root, Palette::kGlass, size.y / 2)->raycastTarget = false;
    // 12 more than the bar's height, so the badge stands out 6 above and below; its position puts
    // it 10 past the left end as well.
    const float discSize = size.y + 12;
    const Ref<RectTransform> badge = Pin(parts.root, "Badge", {0, 0.5f}, {-10, 0}, {discSize, discSize});
    badge->SetPivot({0, 0.5f});
    const Ref<Image> face = badge->Owner()->Add<Image>();
    face->sprite = DiscSprite();
    face->color = Face(disc);
    face->raycastTarget = false;
    const Ref<Shadow> lip = badge->Owner()->Add<Shadow>();
    lip->effectColor = Shade(disc);
    lip->distance = {0, -6};
    Icon(Fill(badge->Owner(), "Glyph")->Owner(), glyph, discSize * 0.5f);
    const Ref<RectTransform> text = Fill(parts.root, "Value");
    // The badge ends at discSize - 10, so the value's area begins 14 to its right.
    text->SetOffsetMin({discSize + 4, 0});
    text->SetOffsetMax({-size.y * 0.35f, 0});
    // Aligned right, so that the last digit stays in place as the number grows. The size stops at
    // 64, which a height of about 103 reaches.
    parts.value = Label(text->Owner(), std::move(value), std::min(size.y * 0.62f, 64.0f), TextAnchor::MiddleRight);
    return parts;
}

Ref<Object> Theme::ScreenCanvas(Ref<Object> parent, std::string name, int sortOrder) {
    const Ref<Object> screen = parent->AddChild(std::move(name));
    const Ref<Canvas> canvas = screen->Add<Canvas>();
    // Settles which screen draws over which, whatever their order under the parent.
    canvas->sortOrder = sortOrder;
    canvas->matchWidthOrHeight = 0;
    return screen;
}

Ref<Image> Theme::Blocker(Ref<Object> screen, Color color) {
    // Covers the whole screen. Unlike the decorative images here, it does not clear raycastTarget,
    // as it is there to stop taps.
    const Ref<Image> blocker = Fill(screen, "Blocker")->Owner()->Add<Image>();
    blocker->color = color;
    return blocker;
}

}  // namespace content
