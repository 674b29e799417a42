#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace engine {

class ToggleGroup;

/// On or off, flipped by a tap. The checkmark graphic is enabled exactly while it is on.
class Toggle : public Selectable {
public:
    Ref<Graphic> graphic;
    /// In a group, at most one toggle is on.
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Sends `onValueChanged` when it changes, and turns the others of the group off.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnClick(const PointerData& pointer) override;
    void OnEnable() override;

private:
    void ShowValue();

    bool isOn_ = true;
};

}  // namespace engine
