#pragma once

#include <string_view>
#include <vector>

#include "Engine/Core/Input.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// One pointer's story as the UI tells it. Positions are screen pixels from the bottom left.
struct PointerData {
    Vector2 position;
    Vector2 pressPosition;
    /// Since the last event.
    Vector2 delta;
};

/// Base of the components that take presses, taps or drags on the UI. The event system looks for them from the
/// graphic under the pointer up through its parents; a handler that throws ends only that one call.
class PointerHandler : public Component {
public:
    /// Whether a press that lands here, or on a child, is this handler's.
    virtual bool TakesPress() const { return false; }
    /// Whether a drag that starts here, or on a child, is this handler's.
    virtual bool TakesDrag() const { return false; }
    /// Drags begin at once instead of after the pointer has travelled a little, as for a slider's knob.
    virtual bool DragsAtOnce() const { return false; }

    virtual void OnPointerDown(const PointerData&) {}
    /// Also when the press ends because a drag took over.
    virtual void OnPointerUp(const PointerData&) {}
    /// Pressed and released on this handler without a drag in between.
    virtual void OnClick(const PointerData&) {}
    virtual void OnBeginDrag(const PointerData&) {}
    virtual void OnDrag(const PointerData&) {}
    virtual void OnEndDrag(const PointerData&) {}
    /// While this handler has the keyboard focus: the frame's typed text and keys.
    virtual void OnTyped(std::string_view /*text*/, const std::vector<Key>& /*keys*/) {}
    /// Keyboard focus moved elsewhere.
    virtual void OnDeselect() {}
};

}  // namespace engine
