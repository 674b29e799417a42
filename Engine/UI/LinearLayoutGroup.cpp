/*
 * Lays children out along one axis and aligns each of them across it. ChildSize() gives the
 * starting sizes both for PreferredSize(), which reports the room needed, and for Place(), which
 * shares out spare room and then walks along the line. Vectors are indexed by axis, 0 for x and 1
 * for y, so the same code serves rows and columns.
 */
#include "Engine/UI/LinearLayoutGroup.h"

#include <algorithm>

#include "Engine/UI/RectTransform.h"

namespace engine {

Vector2 LinearLayoutGroup::ChildSize(RectTransform& child) const {
    // A controlled child without content of its own needs no room: it only gets what expanding hands out.
    const Vector2 current = child.Size();
    const Vector2 preferred = ContentSizeOf(child).value_or(Vector2{});
    return {controlChildWidth ? preferred.x : current.x, controlChildHeight ? preferred.y : current.y};
}

Vector2 LinearLayoutGroup::PreferredSize(RectTransform& self) {
    Vector2 size;
    const std::vector<Ref<RectTransform>> children = Children(self);
    for (const Ref<RectTransform>& child : children) {
        const Vector2 each = ChildSize(*child);
        size[axis_] += each[axis_];
        // Lengths add up along the line; across it the largest child decides.
        size[1 - axis_] = std::max(size[1 - axis_], each[1 - axis_]);
    }
    // Without the check, the unsigned `size() - 1` would wrap around for an empty group.
    if (!children.empty()) size[axis_] += spacing * static_cast<float>(children.size() - 1);
    return size + Vector2{padding.left + padding.right, padding.top + padding.bottom};
}

void LinearLayoutGroup::Place(RectTransform& self, const std::vector<Ref<RectTransform>>& children) {
    const Vector2 available = self.Size() - Vector2{padding.left + padding.right, padding.top + padding.bottom};
    const bool control[2] = {controlChildWidth, controlChildHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    const int main = axis_, cross = 1 - axis_;

    std::vector<Vector2> sizes;
    float used = 0;
    for (const Ref<RectTransform>& child : children) {
        sizes.push_back(ChildSize(*child));
        used += sizes.back()[main];
    }
    if (!children.empty()) used += spacing * static_cast<float>(children.size() - 1);
    // Spare room is split evenly on top of the starting sizes: 300 available and two children of
    // 80 with spacing 10 use 170, so each gains 65 and becomes 145. Children that need more than
    // the room are not shrunk; they overflow.
    if (control[main] && expand[main] && !children.empty() && used < available[main]) {
        const float extra = (available[main] - used) / static_cast<float>(children.size());
        for (Vector2& size : sizes) size[main] += extra;
        used = available[main];
    }

    Vector2 block;
    block[main] = used;
    // Filling the cross axis makes its shift zero, so the block is aligned only along the line.
    block[cross] = available[cross];
    const Vector2 shift = AlignmentShift(available, block);
    float along = main == 0 ? padding.left + shift.x : padding.top + shift.y;
    for (std::size_t k = 0; k < children.size(); ++k) {
        // Reversing changes only the order of the walk; `sizes` and `children` keep sharing an
        // index.
        const std::size_t i = reverseArrangement ? children.size() - 1 - k : k;
        Vector2& size = sizes[i];
        // This replaces the child's own size, so one larger than the room shrinks to it.
        if (control[cross] && expand[cross]) size[cross] = available[cross];
        // Across the line each child is aligned on its own.
        const Vector2 own = AlignmentShift(available, size);
        Vector2 topLeft;
        topLeft[main] = along;
        topLeft[cross] = (cross == 0 ? padding.left : padding.top) + own[cross];
        PlaceChild(*children[i], topLeft, size);
        along += size[main] + spacing;
    }
}

void LinearLayoutGroup::Describe(std::vector<float>& values) const {
    // Every setting that Place() reads beyond those in the base signature belongs here; a change
    // to one left out would not trigger a new placing.
    values.insert(values.end(), {static_cast<float>(axis_), spacing, controlChildWidth ? 1.0f : 0.0f,
                                 controlChildHeight ? 1.0f : 0.0f, childForceExpandWidth ? 1.0f : 0.0f,
                                 childForceExpandHeight ? 1.0f : 0.0f, reverseArrangement ? 1.0f : 0.0f});
}

}  // namespace engine
