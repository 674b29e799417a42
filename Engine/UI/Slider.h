#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace engine {

class RectTransform;

/// A value between two ends that a press or a drag along the slider sets.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    /// Its anchors are stretched from the start to the value.
    Ref<RectTransform> fillRect;
    /// Its anchors pin it at the value.
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Event<float> onValueChanged;

    float Value() const { return value_; }
    /// Clamped to the ends, rounded when whole; sends `onValueChanged` when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    bool TakesDrag() const override { return IsInteractable(); }
    bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerData& pointer) override;
    void OnEnable() override;

private:
    float Limit(float value) const;
    void ShowValue();

    float value_ = 0;
};

}  // namespace engine
