/*
 * Keeps a value and a handle size, both 0..1, and shows them through the handle's anchors. A drag
 * turns pointer travel into a value relative to where it began.
 */
#include "Engine/UI/Scrollbar.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

int Scrollbar::Axis() const {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}

bool Scrollbar::Reversed() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }

void Scrollbar::SetValue(float value) {
    const float before = value_;
    SetValueWithoutNotify(value);
    // Compared after clamping, so setting 1.5 on a bar already at 1 sends nothing.
    if (value_ != before) onValueChanged.Send(value_);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    value_ = Clamp01(value);
    ShowValue();
}

void Scrollbar::SetHandleSize(float size) {
    size_ = Clamp01(size);
    ShowValue();
}

void Scrollbar::ShowValue() {
    if (!handleRect) return;
    const int axis = Axis();
    // The handle travels only the part it does not cover: value 0.25 and size 0.2 span 0.2..0.4,
    // or 0.6..0.8 when reversed.
    float low = value_ * (1 - size_);
    if (Reversed()) low = 1 - low - size_;
    Vector2 min{0, 0}, max{1, 1};
    min[axis] = low;
    max[axis] = low + size_;
    if (handleRect->AnchorMin() != min || handleRect->AnchorMax() != max) handleRect->SetAnchors(min, max);
}

void Scrollbar::OnBeginDrag(const PointerData& pointer) {
    dragValue_ = value_;
    const std::optional<Vector2> local = RectTransform::Require(*Owner())->ScreenToLocal(pointer.pressPosition);
    dragStart_ = local ? (*local)[Axis()] : 0;
}

void Scrollbar::OnDrag(const PointerData& pointer) {
    const Ref<RectTransform> rect = RectTransform::Require(*Owner());
    const std::optional<Vector2> local = rect->ScreenToLocal(pointer.position);
    // On a bar 200 long with size 0.2 the travel is 160, so moving 40 adds 0.25. A handle that
    // fills the bar has no travel and ignores the drag.
    const float track = rect->Size()[Axis()] * (1 - size_);
    if (!local || track <= 0) return;
    const float moved = ((*local)[Axis()] - dragStart_) / track;
    SetValue(dragValue_ + (Reversed() ? -moved : moved));
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    ShowValue();
}

}  // namespace engine
