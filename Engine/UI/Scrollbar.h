#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace engine {

class RectTransform;

/// A bar with a handle that stands for a position 0..1 and, by its length, for how much of the whole is in view.
class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Its anchors are set along the bar; it should sit in a rectangle that spans the bar.
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamped to 0..1; sends `onValueChanged` when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The handle's share of the bar, 0..1.
    float HandleSize() const { return size_; }
    void SetHandleSize(float size);

    bool TakesDrag() const override { return IsInteractable(); }
    bool DragsAtOnce() const override { return true; }
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEnable() override;

private:
    int Axis() const;
    bool Reversed() const;
    void ShowValue();

    float value_ = 0;
    float size_ = 0.2f;
    float dragValue_ = 0;
    float dragStart_ = 0;
};

}  // namespace engine
