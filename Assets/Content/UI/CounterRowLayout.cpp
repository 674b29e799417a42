/*
 * Lays out a centred row over a backing that fits it. Split separates the backing from the items,
 * ItemsSize measures the items with padding, and both PreferredSize and Place rely on that one
 * measure, so the size asked for and the size drawn agree.
 */
#include "Content/UI/CounterRowLayout.h"

#include <algorithm>

#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"

namespace content {

using namespace engine;

std::pair<Ref<RectTransform>, std::vector<Ref<RectTransform>>> CounterRowLayout::Split(
    RectTransform& self, const std::vector<Ref<RectTransform>>& children) {
    std::pair<Ref<RectTransform>, std::vector<Ref<RectTransform>>> split;
    // Compared with the object's own first child, not the first entry of `children`: if the
    // backing is not listed, `split.first` stays empty and no item is mistaken for it.
    const Ref<Object> first = self.Owner()->ChildCount() > 0 ? self.Owner()->ChildAt(0) : Ref<Object>();
    for (const Ref<RectTransform>& child : children) {
        if (child->Owner() == first)
            split.first = child;
        else
            split.second.push_back(child);
    }
    return split;
}

Vector2 CounterRowLayout::ItemsSize(const std::vector<Ref<RectTransform>>& items) const {
    Vector2 size;
    for (const Ref<RectTransform>& item : items) {
        size.x += item->SizeDelta().x;
        size.y = std::max(size.y, item->SizeDelta().y);
    }
    // Without the check, an empty list would wrap `size() - 1` round to a huge number.
    if (!items.empty()) size.x += spacing * static_cast<float>(items.size() - 1);
    return size + Vector2{padding.left + padding.right, padding.top + padding.bottom};
}

Vector2 CounterRowLayout::PreferredSize(RectTransform& self) { return ItemsSize(Split(self, Children(self)).second); }

void CounterRowLayout::Place(RectTransform& self, const std::vector<Ref<RectTransform>>& children) {
    const auto [backing, items] = Split(self, children);
    const Vector2 room = self.Size();
    const Vector2 used = ItemsSize(items);
    // A row wider than the room makes this negative and overhangs equally on both sides.
    const float left = (room.x - used.x) / 2;
    float x = left + padding.left;
    for (const Ref<RectTransform>& item : items) {
        const Vector2 size = item->SizeDelta();
        PlaceChild(*item, {x, (room.y - size.y) / 2}, size);
        x += size.x + spacing;
    }
    if (backing) PlaceChild(*backing, {left, (room.y - used.y) / 2}, used);
}

}  // namespace content
