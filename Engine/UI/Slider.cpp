/*
 * Holds a value between two ends and shows it by anchoring the fill and the handle. A drag maps
 * the pointer's place on the track to 0..1 and goes through `SetNormalizedValue`, so it is limited
 * and reported like any other change.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

float Slider::Limit(float value) const {
    // The ends may be given in either order, but `std::clamp` requires low <= high.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after limiting, so with whole numbers a move from 3 to 3.2 sends nothing.
    if (value_ != before) onValueChanged.Send(value_);
}

void Slider::SetValueWithoutNotify(float value) {
    value_ = Limit(value);
    ShowValue();
}

float Slider::NormalizedValue() const {
    // Works for swapped ends too: from 10 down to 0, a value of 7.5 gives -2.5 / -10 = 0.25. Equal
    // ends would divide by zero.
    return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float value) { SetValue(minValue + (maxValue - minValue) * Clamp01(value)); }

void Slider::ShowValue() {
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float at = NormalizedValue();
    if (fillRect) {
        Vector2 min{0, 0}, max{1, 1};
        if (reversed)
            min[axis] = 1 - at;
        else
            max[axis] = at;
        if (fillRect->AnchorMin() != min || fillRect->AnchorMax() != max) fillRect->SetAnchors(min, max);
    }
    if (handleRect) {
        Vector2 min{0, 0}, max{1, 1};
        // Both anchors meet on this axis, so the handle keeps its own length there: at 0.25 it is
        // pinned at 0.25, or at 0.75 when reversed.
        min[axis] = max[axis] = reversed ? 1 - at : at;
        if (handleRect->AnchorMin() != min || handleRect->AnchorMax() != max) handleRect->SetAnchors(min, max);
    }
}

void Slider::OnDrag(const PointerData& pointer) {
    // The track is the rectangle that the fill or handle stretches in, or the slider's own.
    Ref<RectTransform> track = RectTransform::Require(*Owner());
    // The parent is measured because the fill itself changes length with the value.
    const Ref<RectTransform> moving = fillRect ? fillRect : handleRect;
    if (moving && moving->Owner()->Parent())
        if (Ref<RectTransform> parent = moving->Owner()->Parent()->Get<RectTransform>()) track = parent;
    const std::optional<Vector2> local = track->ScreenToLocal(pointer.position);
    if (!local) return;
    const Rect rect = track->GetRect();
    const int axis = direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    const float length = rect.Size()[axis];
    if (length <= 0) return;
    // Local points are counted from the pivot, hence the subtraction: on a track 200 long with a
    // centred pivot, -50 is 50 from the start and gives 0.25.
    const float along = Clamp01(((*local)[axis] - rect.Min()[axis]) / length);
    SetNormalizedValue(reversed ? 1 - along : along);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // The ends are public fields and may have changed since the value was set; it is limited again
    // without an event.
    value_ = Limit(value_);
    ShowValue();
}

}  // namespace engine
