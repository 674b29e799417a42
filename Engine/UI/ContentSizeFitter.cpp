/*
 * While enabled, registers itself in its rectangle's UI parts, and on Fit resizes that rectangle
 * along the axes set to PreferredSize.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include <cmath>

#include "Engine/Scene/Object.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace engine {

void ContentSizeFitter::OnEnable() { RectTransform::Require(*Owner())->UiParts().fitter = this; }

void ContentSizeFitter::OnDisable() {
    // Clears the slot only while it still holds this fitter, so one that registered later stays in
    // place.
    if (Ref<RectTransform> rect = Owner()->Get<RectTransform>();
        rect && rect->UiParts().fitter == Ref<ContentSizeFitter>(this))
        rect->UiParts().fitter = nullptr;
}

void ContentSizeFitter::Fit(RectTransform& self) {
    // With both axes unconstrained, the preferred size is not even measured.
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    const Vector2 current = self.Size();
    Vector2 wanted = LayoutGroup::PreferredSizeOf(self);
    // A wrapping text that keeps its width grows downwards.
    if (const Ref<Text> text = self.Owner()->Get<Text>();
        text && text->wrap && horizontalFit == FitMode::Unconstrained && !self.UiParts().group)
        wanted.y = text->PreferredHeight(current.x);
    // Differences of up to 0.001 are ignored, so rounding noise does not set the size again.
    if (horizontalFit == FitMode::PreferredSize && std::abs(wanted.x - current.x) > 1e-3f)
        self.SetSize(RectTransform::Axis::Horizontal, wanted.x);
    if (verticalFit == FitMode::PreferredSize && std::abs(wanted.y - current.y) > 1e-3f)
        self.SetSize(RectTransform::Axis::Vertical, wanted.y);
}

}  // namespace engine
