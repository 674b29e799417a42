#include "Engine/Core/Input.h"

namespace engine {

std::vector<Touch> Input::Touches() {
    if (!IsHeld() && !WentUp()) return {};
    return {{0, Position()}};
}

void Input::BeginFrame(const FrameInput& frame) {
    frame_ = frame;
    withheld_ = captured_ || (withheld_ && held_);
    wentDown_ = wentUp_ = false;
    for (const PointerEvent& event : frame.pointer) {
        position_ = event.position;
        if (event.kind == PointerEvent::Kind::Move) continue;
        held_ = event.kind == PointerEvent::Kind::Down;
        (held_ ? wentDown_ : wentUp_) = true;
        // Only the press that began under the capture is withheld; one that follows its release is not, even
        // within the same frame.
        if (held_) withheld_ = captured_;
    }
}

}  // namespace engine
