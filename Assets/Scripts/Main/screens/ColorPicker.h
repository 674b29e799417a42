#pragma once

#include <array>
#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Texture.h"
#include "Other/Tools/MB.h"

namespace engine {
class Image;
}

/// A colour chooser with alpha: a saturation-value square, a vertical hue bar, a horizontal alpha bar, a knob on
/// each and a swatch of the result. It makes its own textures and follows the pointer itself.
///
/// Its parts are found by name under its object: "SaturationValue", "Hue" and "Alpha" (images, each with a "Knob"
/// child) and "Result/Result" (the swatch). The three controls have their pivots at their lower left corners, and a
/// knob's local position is measured from there. The canvas draws in screen space.
class ColorPicker : public MB {
public:
    /// The colour chosen, alpha included.
    engine::Color color{1, 0, 0, 1};
    /// Run every frame: idle, or one of the three drags.
    void (ColorPicker::*update)() = &ColorPicker::Idle;

    engine::Color Color() const { return color; }
    /// Starts the picker afresh on `value`.
    void Color(engine::Color value) { Setup(value); }

    /// Starts on red, whatever `color` holds.
    void OnCreate() override;
    void OnFrame() override;

private:
    void Setup(engine::Color inputColor);
    /// `h` in sixths of the circle, 0 to 6 (0 red, 2 green, 4 blue); `s` and `v` 0 to 1.
    static void RGBToHSV(engine::Color color, float& h, float& s, float& v);
    /// Whether the pointer is inside the part; `result` is its point in the part, from the lower left, clamped to the
    /// part's rectangle.
    static bool GetLocalMouse(Ref<engine::Object> go, engine::Vector2& result);
    static engine::Vector2 GetWidgetSize(Ref<engine::Object> go);
    Ref<engine::Object> Go(std::string_view name) const;

    void ResetSatValTexture();
    void ApplyHue();
    void ApplySaturationValue();
    void Idle();
    void DragSV();
    void DragH();
    void DragA();
    /// After a drag's work: back to idle once the pointer is released.
    void EndDragOnRelease();

    // The working state of the last `Setup`.
    Ref<engine::Object> saturationValue;
    Ref<engine::Object> saturationValueKnob;
    Ref<engine::Object> hueBar;
    Ref<engine::Object> hueKnob;
    Ref<engine::Object> alphaBar;
    Ref<engine::Object> alphaKnob;
    Ref<engine::Image> result;
    std::array<engine::Color, 6> hueColors{};
    std::array<engine::Color, 4> satvalColors{};
    engine::TexturePtr satvalTex;
    engine::Vector2 satvalSize;
    engine::Vector2 hueSize;
    engine::Vector2 alphaSize;
    float hue = 0;
    float saturation = 0;
    float value = 0;
    float alpha = 0;
};
