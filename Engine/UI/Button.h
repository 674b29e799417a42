#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace engine {

/// Sends `onClick` when it is tapped while interactable.
class Button : public Selectable {
public:
    Event<> onClick;

    void OnClick(const PointerData& pointer) override;
};

}  // namespace engine
