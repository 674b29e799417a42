/*
 * Turns a frame's pointer events into calls on the handlers under the pointer, and passes typed
 * text to the focused one. Press looks up one handler for the press and one for a possible drag;
 * Move starts the drag once the pointer has travelled far enough; Release ends both and decides
 * whether it was a tap. The members carry this state from one event to the next, so events must
 * run in order.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Scene/World.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Graphic.h"

namespace engine {

bool EventSystem::IsPointerOverUI(int touchId) { return touchId == 0 && HitAt(Input::Position()); }

bool EventSystem::IsOver(const Object& root, Vector2 screenPoint) {
    return CanvasSystem::Exists() && CanvasSystem::Current().Raycast(screenPoint, &root);
}

Ref<Graphic> EventSystem::HitAt(Vector2 screenPoint) {
    return CanvasSystem::Exists() ? CanvasSystem::Current().Raycast(screenPoint) : nullptr;
}

void EventSystem::SetFocused(Ref<PointerHandler> handler) {
    EventSystem& system = Current();
    if (system.focused_ == handler) return;
    // The focus is switched before the call, so a handler that asks for it in OnDeselect sees the
    // new one.
    const Ref<PointerHandler> last = std::exchange(system.focused_, handler);
    if (last) Call(last, [](PointerHandler& h) { h.OnDeselect(); });
}

template <class F>
void EventSystem::Call(const Ref<PointerHandler>& handler, F&& call) {
    if (!handler) return;
    try {
        call(*handler);
    } catch (const std::exception& error) {
        // A handler's exception is reported here, and the remaining events still run.
        World::Report(error, &*handler);
    }
}

// Climbs from the hit object through its parents to the nearest running handler that wants the
// event. A button inside a scrolling area can thus get the press while the area gets the drag.
Ref<PointerHandler> EventSystem::Find(const Ref<Graphic>& hit, bool (PointerHandler::*wants)() const) {
    if (!hit) return nullptr;
    for (Ref<Object> at = hit->Owner(); at; at = at->Parent())
        for (const Ref<PointerHandler>& handler : at->GetAll<PointerHandler>())
            if (handler->IsRunning() && ((*handler).*wants)()) return handler;
    return nullptr;
}

void EventSystem::Dispatch(const FrameInput& input) {
    for (const PointerEvent& event : input.pointer) {
        switch (event.kind) {
            case PointerEvent::Kind::Down: Press(event.position); break;
            case PointerEvent::Kind::Move: Move(event.position); break;
            case PointerEvent::Kind::Up: Release(event.position); break;
        }
    }
    // A handler that stopped running loses the focus without an OnDeselect call.
    if (focused_ && !focused_->IsRunning()) focused_ = nullptr;
    if (focused_ && (!input.text.empty() || !input.keys.empty()))
        Call(focused_, [&](PointerHandler& h) { h.OnTyped(input.text, input.keys); });
}

void EventSystem::Press(Vector2 position) {
    // A second press without a release in between first ends the old one at its last position.
    if (down_) Release(pointer_.position);
    pointer_ = {position, position, {}};
    down_ = true;
    dragging_ = false;
    const Ref<Graphic> hit = HitAt(position);
    pressed_ = Find(hit, &PointerHandler::TakesPress);
    dragCandidate_ = Find(hit, &PointerHandler::TakesDrag);
    if (focused_ && focused_ != pressed_) SetFocused(nullptr);
    Call(pressed_, [&](PointerHandler& h) { h.OnPointerDown(pointer_); });
    // Such a handler gets its first drag calls with the press itself, without waiting for the
    // threshold.
    if (dragCandidate_ && dragCandidate_->DragsAtOnce()) {
        dragging_ = true;
        dragged_ = dragCandidate_;
        Call(dragged_, [&](PointerHandler& h) { h.OnBeginDrag(pointer_); });
        Call(dragged_, [&](PointerHandler& h) { h.OnDrag(pointer_); });
    }
}

void EventSystem::Move(Vector2 position) {
    pointer_.delta = position - pointer_.position;
    pointer_.position = position;
    if (!down_) return;
    if (!dragging_ && dragCandidate_ && Distance(position, pointer_.pressPosition) >= dragThreshold) {
        dragging_ = true;
        dragged_ = dragCandidate_;
        // A drag ends the press of a control under it, so that letting go there is no tap.
        if (pressed_ && pressed_ != dragged_) {
            Call(pressed_, [&](PointerHandler& h) { h.OnPointerUp(pointer_); });
            // With no pressed handler left, Release sends neither a second OnPointerUp nor a
            // click.
            pressed_ = nullptr;
        }
        Call(dragged_, [&](PointerHandler& h) { h.OnBeginDrag(pointer_); });
    }
    if (dragging_) Call(dragged_, [&](PointerHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::Release(Vector2 position) {
    // The last stretch runs as a move first, so it can still start a drag or extend one.
    if (position != pointer_.position) Move(position);
    if (!down_) return;
    down_ = false;
    const Ref<PointerHandler> pressed = std::exchange(pressed_, nullptr);
    if (pressed) {
        Call(pressed, [&](PointerHandler& h) { h.OnPointerUp(pointer_); });
        // A handler that takes both press and drag can still be tapped after dragging, if it is
        // also found under the release point.
        const bool tapped = !dragging_ || dragged_ == pressed;
        if (tapped && Find(HitAt(position), &PointerHandler::TakesPress) == pressed)
            Call(pressed, [&](PointerHandler& h) { h.OnClick(pointer_); });
    }
    if (dragging_) Call(dragged_, [&](PointerHandler& h) { h.OnEndDrag(pointer_); });
    dragging_ = false;
    dragged_ = nullptr;
    dragCandidate_ = nullptr;
}

}  // namespace engine
