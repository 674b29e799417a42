/*
 * Decides when a group has to place its children and offers the helpers to do it. Arrange()
 * compares a list of numbers describing the group and its children with the list kept from the
 * last placing, and calls the derived class's Place() only when they differ. An enabled group is
 * registered in its rectangle's parts, where ContentSizeOf() finds nested groups.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace engine {

void LayoutGroup::OnEnable() {
    RectTransform::Require(*Owner())->UiParts().group = this;
    // A signature is never empty, so clearing the kept one forces a placing at the next Arrange().
    placed_.clear();
}

void LayoutGroup::OnDisable() {
    // Another group may have registered since; its entry must stay.
    if (Ref<RectTransform> rect = Owner()->Get<RectTransform>();
        rect && rect->UiParts().group == Ref<LayoutGroup>(this))
        rect->UiParts().group = nullptr;
}

void LayoutGroup::Arrange(RectTransform& self) {
    const std::vector<Ref<RectTransform>> children = Children(self);
    if (Signature(self, children) == placed_) return;
    Place(self, children);
    // Taken again because Place() changes the children's sizes and positions, which are part of
    // the signature. Keeping the earlier one would cause another placing next time.
    placed_ = Signature(self, children);
}

std::vector<float> LayoutGroup::Signature(RectTransform& self, const std::vector<Ref<RectTransform>>& children) const {
    std::vector<float> values;
    Describe(values);
    const Vector2 size = self.Size();
    values.insert(values.end(), {size.x, size.y, padding.left, padding.right, padding.top, padding.bottom,
                                 static_cast<float>(childAlignment)});
    for (const Ref<RectTransform>& child : children) {
        const Vector2 delta = child->SizeDelta();
        const Vector2 at = child->AnchoredPosition();
        const Vector2 preferred = PreferredSizeOf(*child);
        values.insert(values.end(),
                      {static_cast<float>(child->Slot()), delta.x, delta.y, at.x, at.y, preferred.x, preferred.y});
    }
    return values;
}

Vector2 LayoutGroup::PreferredSizeOf(RectTransform& rect) { return ContentSizeOf(rect).value_or(rect.Size()); }

std::optional<Vector2> LayoutGroup::ContentSizeOf(RectTransform& rect) {
    RectTransform::Parts& parts = rect.UiParts();
    // A running group wins over a text on the same object.
    if (parts.group && parts.group->IsRunning()) return parts.group->PreferredSize(rect);
    if (const Ref<Text> text = rect.Owner()->Get<Text>(); text && text->IsRunning()) return text->PreferredSize();
    return std::nullopt;
}

std::vector<Ref<RectTransform>> LayoutGroup::Children(RectTransform& self) const {
    std::vector<Ref<RectTransform>> children;
    const Object& owner = *self.Owner();
    for (int i = 0; i < owner.ChildCount(); ++i) {
        const Ref<Object> child = owner.ChildAt(i);
        if (!child->IsActive()) continue;
        if (Ref<RectTransform> rect = child->Get<RectTransform>()) children.push_back(rect);
    }
    return children;
}

void LayoutGroup::PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size) {
    const Vector2 pivot = child.Pivot();
    // Anchors go first: once they coincide, the size delta is the size itself. The comparisons
    // avoid needless refreshes.
    if (child.AnchorMin() != Vector2{0, 1} || child.AnchorMax() != Vector2{0, 1}) child.SetAnchors({0, 1}, {0, 1});
    if (child.SizeDelta() != size) child.SetSizeDelta(size);
    // Converts y down to y up and corner to pivot: top left (10, 20), size 100 x 40 and a centred
    // pivot give (60, -40).
    const Vector2 position{topLeft.x + pivot.x * size.x, -(topLeft.y + (1 - pivot.y) * size.y)};
    if (child.AnchoredPosition() != position) child.SetAnchoredPosition(position);
}

Vector2 LayoutGroup::AlignmentShift(Vector2 available, Vector2 used) const {
    // Relies on the anchors being numbered row by row, three to a row: value 5 is column 2, row 1,
    // so room of 100 x 40 shifts by (100, 20). Negative room shifts the other way.
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;
    const Vector2 room = available - used;
    return {room.x * static_cast<float>(column) / 2, room.y * static_cast<float>(row) / 2};
}

}  // namespace engine
