#pragma once

#include "Engine/Core/Color.h"
#include "Engine/UI/PointerHandler.h"

namespace engine {

class Graphic;

/// A control that can be pressed. It tints its target graphic for its state: normal, pressed or not interactable.
class Selectable : public PointerHandler {
public:
    bool interactable = true;
    /// Empty means the graphic on the same object.
    Ref<Graphic> targetGraphic;
    Color normalColor = kWhite;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    /// Running and interactable.
    bool IsInteractable() const { return interactable && IsRunning(); }
    bool IsPressed() const { return pressed_; }
    Ref<Graphic> Target() const;

    /// Brings the target's tint in line with the state; the draw pass calls it.
    void ShowState();

    bool TakesPress() const override { return IsInteractable(); }
    void OnPointerDown(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool pressed_ = false;
};

}  // namespace engine
