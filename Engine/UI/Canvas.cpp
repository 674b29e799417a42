/*
 * Computes a canvas's pixel scale and, while the canvas is enabled, keeps it listed in the
 * `CanvasSystem` and entered in its rectangle's parts.
 */
#include "Engine/UI/Canvas.h"

#include <cmath>

#include "Engine/Scene/Object.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

float Canvas::ScaleFactor(Vector2Int screen) const {
    if (!scaleWithScreen || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float byWidth = std::log2(static_cast<float>(screen.x) / referenceResolution.x);
    const float byHeight = std::log2(static_cast<float>(screen.y) / referenceResolution.y);
    // Blending logarithms blends ratios: a 2160 x 1920 screen against 1080 x 1920 has factors 2
    // and 1, so a match of 0.5 gives 2^0.5, about 1.41.
    return std::exp2(Lerp(byWidth, byHeight, matchWidthOrHeight));
}

void Canvas::OnCreate() { RectTransform::Require(*Owner()); }

void Canvas::OnEnable() {
    RectTransform::Require(*Owner())->UiParts().canvas = this;
    CanvasSystem::Current().Add(*this);
}

void Canvas::OnDisable() {
    // Uses `Get`, so that disabling never adds a rectangle, and clears the entry only if it is
    // this canvas.
    if (Ref<RectTransform> rect = Owner()->Get<RectTransform>(); rect && rect->UiParts().canvas == Ref<Canvas>(this))
        rect->UiParts().canvas = nullptr;
    CanvasSystem::Current().Remove(*this);
}

}  // namespace engine
