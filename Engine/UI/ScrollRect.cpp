/*
 * Scrolls by shifting the content object's local position; the normalised position is worked out
 * from the rectangles when asked for. Drags, the glide and the scroll bars each move the content
 * and then call `Sync`, which pulls it back within bounds, updates the bars and reports a change.
 * View, content and pointer are all compared in the space of the content's parent, which stays
 * still while the content moves.
 */
#include "Engine/UI/ScrollRect.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Scrollbar.h"

namespace engine {

void ScrollRect::OnEnable() {
    RectTransform::Require(*Owner())->UiParts().scroll = this;
    // The bars are hooked up only here, so one assigned later follows the content through `Sync`
    // but does not drive it until the next enable.
    if (horizontalScrollbar)
        horizontalScrollbar->onValueChanged.Add(this, &ScrollRect::SetHorizontalNormalizedPosition);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Add(this, &ScrollRect::SetVerticalNormalizedPosition);
}

void ScrollRect::OnDisable() {
    // Clears the slot only while it still names this scroll rect, so that another one registered
    // there since is kept.
    if (Ref<RectTransform> rect = Owner()->Get<RectTransform>();
        rect && rect->UiParts().scroll == Ref<ScrollRect>(this))
        rect->UiParts().scroll = nullptr;
    if (horizontalScrollbar) horizontalScrollbar->onValueChanged.Remove(this);
    if (verticalScrollbar) verticalScrollbar->onValueChanged.Remove(this);
    dragging_ = false;
}

// Needs `content` to be set and to have a parent; callers check the former.
ScrollRect::Bounds2 ScrollRect::Measure() const {
    const Object& parent = *content->Owner()->Parent();
    const Ref<RectTransform> view = viewport ? viewport : Owner()->Get<RectTransform>();
    Vector2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    // The viewport need not be the content's direct parent, so its corners go through world space
    // and their bounding box is taken.
    for (const Vector3 corner : view->WorldCorners()) {
        const Vector3 p = parent.InverseTransformPoint(corner);
        low = Min(low, Vector2{p.x, p.y});
        high = Max(high, Vector2{p.x, p.y});
    }
    const Rect own = content->GetRect();
    const Vector3 at = content->Owner()->LocalPosition();
    const Vector3 scale = content->Owner()->LocalScale();
    return {{low.x, low.y, high.x - low.x, high.y - low.y},
            {at.x + own.x * scale.x, at.y + own.y * scale.y, own.width * scale.x, own.height * scale.y}};
}

Vector2 ScrollRect::NormalizedPosition() const {
    if (!content) return {};
    const Bounds2 b = Measure();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = b.content.Size()[axis] - b.view.Size()[axis];
        // With the view at 0..100 and content of 300 starting at -50, room is 200 and the position
        // is 50 / 200 = 0.25. The threshold keeps a near-zero room out of the division.
        position[axis] = room > 1e-3f ? Clamp01((b.view.Min()[axis] - b.content.Min()[axis]) / room) : 0;
    }
    return position;
}

// The inverse of `NormalizedPosition`: 0.25 with a room of 200 puts the content's lower edge 50
// below the view's. An axis without room gets no offset here and is left to `Sync`.
void ScrollRect::SetNormalizedPosition(Vector2 position) {
    if (!content) return;
    const Bounds2 b = Measure();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        const float room = b.content.Size()[axis] - b.view.Size()[axis];
        if (room <= 0) continue;
        const float wantedMin = b.view.Min()[axis] - Clamp01(position[axis]) * room;
        offset[axis] = wantedMin - b.content.Min()[axis];
    }
    MoveContent(offset);
    Sync();
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::MoveContent(Vector2 offset) {
    if (offset == Vector2{}) return;
    const Vector3 at = content->Owner()->LocalPosition();
    content->Owner()->SetLocalPosition({at.x + offset.x, at.y + offset.y, at.z});
}

Vector2 ScrollRect::Overshoot() const {
    const Bounds2 b = Measure();
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        const float contentMin = b.content.Min()[axis], contentSize = b.content.Size()[axis];
        const float viewMin = b.view.Min()[axis], viewSize = b.view.Size()[axis];
        // For a view of 0..100, content of height 40 at 10 moves up by 100 - 50 = 50 to touch the
        // top. Content of 300 starting at 20 moves by -20, and starting at -230 it ends at 70 and
        // moves by 30.
        if (contentSize <= viewSize) {
            // Short content rests at the start: the left edge, or the top.
            offset[axis] = axis == 0 ? viewMin - contentMin : (viewMin + viewSize) - (contentMin + contentSize);
        } else if (contentMin > viewMin) {
            offset[axis] = viewMin - contentMin;
        } else if (contentMin + contentSize < viewMin + viewSize) {
            offset[axis] = viewMin + viewSize - (contentMin + contentSize);
        }
    }
    return offset;
}

void ScrollRect::Sync() {
    if (!content) return;
    // Bounds come first, so that the bars and listeners get the corrected position. An axis that
    // had to be pulled back loses its speed, which ends a glide at the edge.
    const Vector2 back = Overshoot();
    if (back != Vector2{}) {
        MoveContent(back);
        for (int axis = 0; axis < 2; ++axis)
            if (back[axis] != 0) velocity[axis] = 0;
    }
    const Bounds2 b = Measure();
    const Vector2 position = NormalizedPosition();
    const auto follow = [&](const Ref<Scrollbar>& bar, int axis) {
        if (!bar) return;
        // A view of 100 over content of 400 gives a handle of 0.25. The value is set without
        // notifying, as the bar's event would lead back into `SetNormalizedPosition`.
        const float share = b.content.Size()[axis] > 0 ? b.view.Size()[axis] / b.content.Size()[axis] : 1;
        bar->SetHandleSize(std::min(1.0f, share));
        bar->SetValueWithoutNotify(position[axis]);
    };
    follow(horizontalScrollbar, 0);
    follow(verticalScrollbar, 1);
    if (position != lastNormalized_) {
        // The initial -1 lies outside 0..1 and marks the first sync, which records the position
        // silently. The position is stored before sending, so a listener that calls `Sync` without
        // moving anything causes no second event.
        const bool first = lastNormalized_.x < 0;
        lastNormalized_ = position;
        if (!first) onValueChanged.Send(position);
    }
}

std::optional<Vector2> ScrollRect::PointerInParent(Vector2 screenPoint) const {
    const Ref<RectTransform> parent = content->Owner()->Parent()->Get<RectTransform>();
    if (!parent) return std::nullopt;
    return parent->ScreenToLocal(screenPoint);
}

void ScrollRect::OnBeginDrag(const PointerData& pointer) {
    // From where the press began, so that the travel before the drag was recognised counts.
    const std::optional<Vector2> at = PointerInParent(pointer.pressPosition);
    if (!at) return;
    dragging_ = true;
    velocity = {};
    dragStart_ = *at;
    const Vector3 local = content->Owner()->LocalPosition();
    contentStart_ = {local.x, local.y};
}

void ScrollRect::OnDrag(const PointerData& pointer) {
    if (!dragging_ || !content) return;
    const std::optional<Vector2> at = PointerInParent(pointer.position);
    if (!at) return;
    Vector2 moved = *at - dragStart_;
    if (!horizontal) moved.x = 0;
    if (!vertical) moved.y = 0;
    const Vector3 local = content->Owner()->LocalPosition();
    // The target is counted from the start of the drag, not from the last event. A pointer that
    // has gone 50 past the edge must therefore come back those 50 before the content moves again.
    const Vector2 target = contentStart_ + moved;
    const Vector2 step = target - Vector2{local.x, local.y};
    MoveContent(step);
    MoveContent(Overshoot());
    const float delta = Time::UnscaledDelta();
    // Averages the old speed with this step's, to smooth uneven pointer events: from rest, 10
    // units in 0.02 s is 500 per second and gives 250. A zero delta would divide by zero.
    if (delta > 0) velocity = Lerp(velocity, step / delta, 0.5f);
    Sync();
}

void ScrollRect::OnEndDrag(const PointerData&) { dragging_ = false; }

void ScrollRect::OnFrame() {
    if (dragging_ || !content) return;
    if (!inertia) velocity = {};
    // The decay only ever multiplies the speed, so a cut-off at 1 unit per second is what brings
    // the glide to rest.
    if (Length(velocity) < 1) {
        velocity = {};
        return;
    }
    const float delta = Time::UnscaledDelta();
    Vector2 step = velocity * delta;
    if (!horizontal) step.x = 0;
    if (!vertical) step.y = 0;
    MoveContent(step);
    // Raising the rate to the elapsed time makes the decay independent of frame rate: two frames
    // of 0.5 s leave the same share as one of 1 s.
    velocity *= std::pow(decelerationRate, delta);
    Sync();
}

}  // namespace engine
