/*
 * Works out a rectangle's size and reference point from its parent's rectangle, and moves the
 * object's local position along when the reference moves. Reads go through Refresh(), which climbs
 * the parents first; the setters for anchors, pivot and size refresh, store the value and call
 * Changed(). During a pass, RefreshUnder() stamps rectangles with the pass number, parents before
 * children, and reads of a stamped one skip the climb. Such a change, or enabling or disabling a
 * rectangle, takes a new number and so voids earlier stamps.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/CanvasSystem.h"

namespace engine {

namespace {

/// The running pass, 0 while none runs, and the last number given to one.
std::uint64_t currentPass = 0;
std::uint64_t lastPass = 0;

}  // namespace

RectTransform::Pass::Pass() { currentPass = ++lastPass; }

RectTransform::Pass::~Pass() { currentPass = 0; }

Ref<RectTransform> RectTransform::Require(Object& object) {
    if (Ref<RectTransform> found = object.Get<RectTransform>()) return found;
    return object.Add<RectTransform>();
}

Vector2 RectTransform::AnchoredPosition() const {
    Refresh();
    const Vector3 local = Owner()->LocalPosition();
    return Vector2{local.x, local.y} - cache_.value.reference;
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Settles the rectangle under the old anchors, so that Changed() can keep the anchored
    // position. In a parent spanning -50 to 50, moving both anchors from 0.5 to 0 takes the
    // reference from 0 to -50 and a local x of 20 to -30; the anchored x stays 20. A rectangle
    // never placed before would keep its local position instead.
    Refresh();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Refresh();
    pivot_ = pivot;
    Changed();
}

void RectTransform::SetSizeDelta(Vector2 size) {
    Refresh();
    sizeDelta_ = size;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    Refresh();
    const Vector3 local = Owner()->LocalPosition();
    const Vector2 target = cache_.value.reference + position;
    Owner()->SetLocalPosition({target.x, target.y, local.z});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vector2{1, 1} - pivot_); }

void RectTransform::SetOffsetMin(Vector2 offset) {
    const Vector2 shift = offset - OffsetMin();
    SetSizeDelta(sizeDelta_ - shift);
    // Keeps the opposite corner still: with pivot 0.5, size delta 100 and position 0, moving the
    // minimum from -50 to -30 gives delta 80 and position 10, so the maximum stays 50.
    SetAnchoredPosition(AnchoredPosition() + shift * (Vector2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    const Vector2 shift = offset - OffsetMax();
    SetSizeDelta(sizeDelta_ + shift);
    SetAnchoredPosition(AnchoredPosition() + shift * pivot_);
}

Rect RectTransform::GetRect() const {
    Refresh();
    return RefreshedRect();
}

// Reads the cache as it is; the caller must have refreshed it. The origin is the pivot.
Rect RectTransform::RefreshedRect() const {
    const Vector2 size = cache_.value.size;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Axis axis, float size) {
    Refresh();
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Vector2 delta = sizeDelta_;
    // Takes off what the anchors already span: anchors 0 and 1 in a parent 200 wide need a delta
    // of -50 for a size of 150. A root's parent rectangle is zero, so its delta is its size.
    delta[i] = size - cache_.value.parentRect.Size()[i] * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetSize(Vector2 size) {
    SetSize(Axis::Horizontal, size.x);
    SetSize(Axis::Vertical, size.y);
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = GetRect();
    const Object& owner = *Owner();
    // Order: bottom left, top left, top right, bottom right.
    return {owner.TransformPoint({rect.x, rect.y, 0}), owner.TransformPoint({rect.x, rect.y + rect.height, 0}),
            owner.TransformPoint({rect.x + rect.width, rect.y + rect.height, 0}),
            owner.TransformPoint({rect.x + rect.width, rect.y, 0})};
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    if (!CanvasSystem::Exists()) return std::nullopt;
    return CanvasSystem::Current().ScreenToLocal(*this, screenPoint);
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    const std::optional<Vector2> local = ScreenToLocal(screenPoint);
    if (!local) return false;
    const Rect rect = GetRect();
    return local->x >= rect.x && local->x <= rect.x + rect.width && local->y >= rect.y &&
           local->y <= rect.y + rect.height;
}

void RectTransform::OnEnable() {
    cache_.value.dirty = true;
    if (currentPass) currentPass = ++lastPass;
}

void RectTransform::OnDisable() {
    cache_.value.dirty = true;
    if (currentPass) currentPass = ++lastPass;
}

void RectTransform::Changed() {
    cache_.value.dirty = true;
    // The rectangles under this one may have changed too: none of this pass's refreshes holds any more.
    if (currentPass) currentPass = ++lastPass;
    Refresh();
}

bool RectTransform::Refresh(const Rect* parentRect) {
    Cache& cache = cache_.value;
    const Object& owner = *Owner();
    const Object* parent = owner.Parent() ? &*owner.Parent() : nullptr;
    const Rect frame = parentRect ? *parentRect : Rect{};
    if (!cache.dirty && parent == cache.parent && frame == cache.parentRect) return false;

    const Vector2 low = frame.Min() + frame.Size() * anchorMin_;
    const Vector2 high = frame.Min() + frame.Size() * anchorMax_;
    // A root keeps its local position as its anchored position.
    const Vector2 reference = parentRect ? low + (high - low) * pivot_ : Vector2{};
    const Vector2 size = high - low + sizeDelta_;

    // On a first placing or under a new parent the old reference means nothing, so the local
    // position stays and the anchored position follows from it.
    if (cache.placed && parent == cache.parent && reference != cache.reference) {
        const Vector3 local = owner.LocalPosition();
        const Vector2 moved = Vector2{local.x, local.y} + reference - cache.reference;
        Owner()->SetLocalPosition({moved.x, moved.y, local.z});
    }
    // Has to be compared before the cache is overwritten.
    const bool resized = size != cache.size;
    cache = {reference, frame, size, parent, true, false};
    return resized;
}

bool RectTransform::RefreshUnder(const RectTransform* parent) {
    const Rect frame = parent ? parent->RefreshedRect() : Rect{};
    const bool resized = Refresh(parent ? &frame : nullptr);
    // A stamp vouches for the whole chain above, so it needs a parent stamped with the same
    // number. Otherwise 0 makes later reads climb again.
    const bool inLine = !parent || (currentPass && parent->pass_.value == currentPass);
    pass_.value = inLine ? currentPass : 0;
    return resized;
}

void RectTransform::Refresh() const {
    // Outside a pass both numbers can be 0, which must not count as a match.
    if (currentPass && pass_.value == currentPass) return;
    const Ref<Object> parent = Owner()->Parent();
    const Ref<RectTransform> frame = parent ? parent->Get<RectTransform>() : nullptr;
    if (frame) {
        // Once up the chain: asking the parent for its rectangle would walk its parents a second time, and so on up,
        // doubling the work with every level.
        frame->Refresh();
        const Rect rect = frame->RefreshedRect();
        const_cast<RectTransform*>(this)->Refresh(&rect);
    } else {
        const_cast<RectTransform*>(this)->Refresh(nullptr);
    }
}

}  // namespace engine
