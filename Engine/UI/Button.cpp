/*
 * Checks interactability at the moment of the click, then sends `onClick` without the pointer
 * data.
 */
#include "Engine/UI/Button.h"

namespace engine {

void Button::OnClick(const PointerData&) {
    if (IsInteractable()) onClick.Send();
}

}  // namespace engine
