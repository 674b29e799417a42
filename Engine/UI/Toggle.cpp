/*
 * Stores the new value first, then lets the group turn the others off, updates the graphic and
 * sends the event last, so listeners see a settled group.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/UI/Graphic.h"
#include "Engine/UI/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Send(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (on && group) group->NotifyOn(*this);
    ShowValue();
}

void Toggle::ShowValue() {
    if (graphic && graphic->IsEnabled() != isOn_) graphic->SetEnabled(isOn_);
}

void Toggle::OnClick(const PointerData&) {
    if (!IsInteractable()) return;
    if (isOn_ && group && !group->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // The value may have changed while the graphic was not following it.
    ShowValue();
}

}  // namespace engine
