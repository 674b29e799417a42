#pragma once

#include "Engine/Core/Input.h"
#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerHandler.h"

namespace engine {

class Graphic;
class InputField;
class Object;

/// Hands the frame's pointer events to the UI: presses, taps and drags go to the handlers under the pointer, typed
/// text to the focused input field.
class EventSystem : public Service<EventSystem> {
public:
    /// Whether the touch, as of this frame, is over a raycast target of any canvas. The mouse is touch 0; a touch
    /// that is not down is over the UI when the pointer is.
    static bool IsPointerOverUI(int touchId = 0);
    /// Whether a screen point is over a raycast target inside `root`'s subtree.
    static bool IsOver(const Object& root, Vector2 screenPoint);
    /// The raycast target under a screen point; empty when there is none.
    static Ref<Graphic> HitAt(Vector2 screenPoint);

    /// Keyboard focus, as an input field takes it when tapped. Setting another handler deselects the last.
    static Ref<PointerHandler> Focused() { return Current().focused_; }
    static void SetFocused(Ref<PointerHandler> handler);

    /// Runs this frame's pointer and keyboard events.
    void Dispatch(const FrameInput& input);

    /// Screen pixels that a press must travel before it counts as a drag.
    float dragThreshold = 10;

private:
    template <class F>
    static void Call(const Ref<PointerHandler>& handler, F&& call);
    static Ref<PointerHandler> Find(const Ref<Graphic>& hit, bool (PointerHandler::*wants)() const);

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release(Vector2 position);

    Ref<PointerHandler> pressed_;
    Ref<PointerHandler> dragged_;
    Ref<PointerHandler> dragCandidate_;
    Ref<PointerHandler> focused_;
    PointerData pointer_;
    bool down_ = false;
    bool dragging_ = false;
};

}  // namespace engine
