/*
 * Lets the user choose a colour by dragging on three controls, and keeps the swatch and `color` in
 * step with them. `Setup` finds the parts, builds the gradient textures, measures the controls and
 * places the knobs. After that `OnFrame` calls whatever `update` points at: `Idle` waits for a
 * press and picks a drag, and the drag runs each frame until release hands control back to `Idle`.
 * Hue, saturation, value and alpha are the shared state, from which the swatch is mixed.
 */
#include "Main/screens/ColorPicker.h"

#include <algorithm>
#include <memory>

#include "Engine/Core/Vector.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

using engine::Vector2;

namespace {

/// A sprite of the part of `texture` between pixel centres or pixels that `rect` gives, pivot at its centre.
engine::Sprite Cut(engine::TexturePtr texture, engine::Rect rect) {
    engine::Sprite sprite;
    sprite.texture = std::move(texture);
    sprite.rect = rect;
    sprite.pivot = {0.5f, 0.5f};
    return sprite;
}

engine::Color Blend(engine::Color a, engine::Color b, float t) {
    return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t), engine::Lerp(a.a, b.a, t)};
}

}  // namespace

void ColorPicker::OnCreate() { Setup(engine::Color{1, 0, 0, 1}); }

void ColorPicker::OnFrame() { (this->*update)(); }

void ColorPicker::Setup(engine::Color inputColor) {
    saturationValue = Go("SaturationValue");
    saturationValueKnob = Go("SaturationValue/Knob");
    hueBar = Go("Hue");
    hueKnob = Go("Hue/Knob");
    alphaBar = Go("Alpha");
    alphaKnob = Go("Alpha/Knob");
    result = Go("Result/Result")->Get<engine::Image>();

    hueColors = {engine::Color{1, 0, 0, 1}, engine::Color{1, 0.92156863f, 0.015686275f, 1},
                 engine::Color{0, 1, 0, 1}, engine::Color{0, 1, 1, 1},
                 engine::Color{0, 0, 1, 1}, engine::Color{1, 0, 1, 1}};
    auto hueTex = std::make_shared<engine::Texture>(1, 7);
    // Seven pixels for six colours: `i % 6` puts red at both ends, so the bar closes the circle
    // and hue 6 looks the same as hue 0.
    for (int i = 0; i < 7; ++i) hueTex->SetPixel(0, i, hueColors[i % 6]);
    // From pixel centre to pixel centre, so that the colours blend all along the bar.
    hueBar->Get<engine::Image>()->sprite = Cut(hueTex, {0, 0.5f, 1, 6});

    auto alphaTex = std::make_shared<engine::Texture>(2, 1);
    alphaTex->SetPixel(0, 0, engine::Color{1, 1, 1, 0});
    alphaTex->SetPixel(1, 0, engine::Color{1, 1, 1, 1});
    alphaBar->Get<engine::Image>()->sprite = Cut(alphaTex, {0.5f, 0, 1, 1});

    // Corners in the order lower left, lower right, upper left, upper right: black along the
    // bottom, white and the full hue along the top. Only the last one changes afterwards, in
    // `ApplyHue`.
    satvalColors = {engine::Color{0, 0, 0, 1}, engine::Color{0, 0, 0, 1}, engine::Color{1, 1, 1, 1}, hueColors[0]};
    satvalTex = std::make_shared<engine::Texture>(2, 2);
    saturationValue->Get<engine::Image>()->sprite = Cut(satvalTex, {0.5f, 0.5f, 1, 1});
    ResetSatValTexture();

    // Measured before the knobs are placed; the drags divide by these same sizes to turn a
    // position back into a fraction.
    hueSize = GetWidgetSize(hueBar);
    alphaSize = GetWidgetSize(alphaBar);
    satvalSize = GetWidgetSize(saturationValue);

    alpha = inputColor.a;
    RGBToHSV(inputColor, hue, saturation, value);
    // Hue goes first, because the mix in `ApplySaturationValue` reads the corner colour that
    // `ApplyHue` sets.
    ApplyHue();
    ApplySaturationValue();

    saturationValueKnob->SetLocalPosition({saturation * satvalSize.x, value * satvalSize.y, 0});
    hueKnob->SetLocalPosition({hueKnob->LocalPosition().x, hue / 6 * hueSize.y, 0});
    alphaKnob->SetLocalPosition({alpha * alphaSize.x, alphaKnob->LocalPosition().y, 0});
    // A drag under way when the colour is set from outside ends here, so it can't overwrite the
    // new colour on the next frame.
    update = &ColorPicker::Idle;
}

// The largest channel chooses the pair of sixths and the other two give the offset. Orange (1,
// 0.5, 0) has d = 1 and h = 0.5. Magenta (1, 0, 1) takes the red branch with h = -1, which wraps
// to 5. Greys have no hue and get 0, which also avoids dividing by zero; black gets saturation 0
// for the same reason.
void ColorPicker::RGBToHSV(engine::Color color, float& h, float& s, float& v) {
    const float max = std::max({color.r, color.g, color.b});
    const float min = std::min({color.r, color.g, color.b});
    const float d = max - min;
    if (d == 0) {
        h = 0;
    } else if (color.r == max) {
        h = (color.g - color.b) / d;
        if (h < 0) h += 6;
    } else if (color.g == max) {
        h = (color.b - color.r) / d + 2;
    } else {
        h = (color.r - color.g) / d + 4;
    }
    s = max == 0 ? 0 : d / max;
    v = max;
}

bool ColorPicker::GetLocalMouse(Ref<engine::Object> go, Vector2& result) {
    const Ref<engine::RectTransform> rect = go->Get<engine::RectTransform>();
    const engine::Vector3 mouse = A::MP();
    // A pointer that has no local point becomes (-1, -1), which counts as outside and clamps to
    // the lower left corner.
    const Vector2 point = rect->ScreenToLocal({mouse.x, mouse.y}).value_or(Vector2{-1, -1});
    const Vector2 size = rect->Size();
    result = {std::clamp(point.x, 0.0f, size.x), std::clamp(point.y, 0.0f, size.y)};
    return point.x >= 0 && point.x <= size.x && point.y >= 0 && point.y <= size.y;
}

Vector2 ColorPicker::GetWidgetSize(Ref<engine::Object> go) { return go->Get<engine::RectTransform>()->Size(); }

Ref<engine::Object> ColorPicker::Go(std::string_view name) const { return Owner()->FindChild(name); }

void ColorPicker::ResetSatValTexture() {
    for (int k = 0; k < 4; ++k) satvalTex->SetPixel(k % 2, k / 2, satvalColors[k]);
}

void ColorPicker::ApplyHue() {
    // The clamp to 5 matters at the top of the bar: hue 6 gives k = 5 and a blend of 1, which is
    // red again. Hue 2.5 gives k = 2 and a half blend of green and cyan, (0, 1, 0.5).
    const int k = std::clamp(static_cast<int>(hue), 0, 5);
    satvalColors[3] = Blend(hueColors[k], hueColors[(k + 1) % 6], std::clamp(hue - static_cast<float>(k), 0.0f, 1.0f));
    ResetSatValTexture();
}

// Mixes the four corners by weights that add up to 1, as the square's texture is meant to look at
// that point. With a red hue and s = v = 0.5 each weight is 0.25, giving (0.5, 0.25, 0.25). The
// corners' own alpha is dropped in favour of `alpha`.
void ColorPicker::ApplySaturationValue() {
    const float s = saturation, v = value;
    const auto part = [&](int corner, float weight) {
        const engine::Color c = satvalColors[corner];
        return engine::Color{c.r * weight, c.g * weight, c.b * weight, c.a * weight};
    };
    const engine::Color a = part(0, (1 - s) * (1 - v)), b = part(1, s * (1 - v)), c = part(2, (1 - s) * v),
                        d = part(3, s * v);
    engine::Color mixed{a.r + b.r + c.r + d.r, a.g + b.g + c.g + d.g, a.b + b.b + c.b + d.b, alpha};
    result->color = mixed;
    color = mixed;
}

// A press only selects the drag, whose work starts on the next frame. The first control under the
// pointer wins, hue before the square before alpha.
void ColorPicker::Idle() {
    if (!A::IsDown()) return;
    Vector2 point;
    if (GetLocalMouse(hueBar, point))
        update = &ColorPicker::DragH;
    else if (GetLocalMouse(saturationValue, point))
        update = &ColorPicker::DragSV;
    else if (GetLocalMouse(alphaBar, point))
        update = &ColorPicker::DragA;
}

void ColorPicker::DragSV() {
    Vector2 p;
    // The inside test is ignored on purpose of dragging: a pointer that leaves the control keeps
    // moving the knob along its edge.
    GetLocalMouse(saturationValue, p);
    saturation = p.x / satvalSize.x;
    value = p.y / satvalSize.y;
    ApplySaturationValue();
    saturationValueKnob->SetLocalPosition({p.x, p.y, 0});
    EndDragOnRelease();
}

void ColorPicker::DragH() {
    Vector2 p;
    GetLocalMouse(hueBar, p);
    hue = p.y / hueSize.y * 6;
    ApplyHue();
    ApplySaturationValue();
    hueKnob->SetLocalPosition({hueKnob->LocalPosition().x, p.y, 0});
    EndDragOnRelease();
}

void ColorPicker::DragA() {
    Vector2 p;
    GetLocalMouse(alphaBar, p);
    alpha = p.x / alphaSize.x;
    // Alpha doesn't affect the mix, so the swatch's red, green and blue are kept as they are.
    const engine::Color swatch = result->color;
    result->color = engine::Color{swatch.r, swatch.g, swatch.b, alpha};
    color = result->color;
    alphaKnob->SetLocalPosition({p.x, alphaKnob->LocalPosition().y, 0});
    EndDragOnRelease();
}

void ColorPicker::EndDragOnRelease() {
    if (A::IsUp()) update = &ColorPicker::Idle;
}
