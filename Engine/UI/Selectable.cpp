/*
 * Records presses in a flag that `ShowState` later turns into a tint, so pointer events do not
 * touch the graphic themselves.
 */
#include "Engine/UI/Selectable.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

Ref<Graphic> Selectable::Target() const { return targetGraphic ? targetGraphic : Owner()->Get<Graphic>(); }

void Selectable::ShowState() {
    // Not being interactable wins over being pressed. Without a target nothing is tinted.
    if (const Ref<Graphic> target = Target())
        target->tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
}

void Selectable::OnPointerDown(const PointerData&) { pressed_ = true; }

void Selectable::OnPointerUp(const PointerData&) { pressed_ = false; }

void Selectable::OnEnable() { RectTransform::Require(*Owner())->UiParts().selectable = this; }

void Selectable::OnDisable() {
    // The press is dropped before `ShowState` runs, so the graphic is not left in its pressed
    // colour.
    pressed_ = false;
    ShowState();
    if (Ref<RectTransform> rect = Owner()->Get<RectTransform>();
        rect && rect->UiParts().selectable == Ref<Selectable>(this))
        rect->UiParts().selectable = nullptr;
}

}  // namespace engine
