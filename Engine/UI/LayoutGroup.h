#pragma once

#include <optional>
#include <vector>

#include "Engine/Graphics/FontLayout.h"
#include "Engine/Scene/Component.h"

namespace engine {

class RectTransform;

/// Base of the components that place their object's active child rectangles. A placed child is pinned to the top
/// left of the group. Placing is skipped while neither the group, its rectangle nor its children changed.
class LayoutGroup : public Component {
public:
    struct Padding {
        float left = 0, right = 0, top = 0, bottom = 0;
    };

    Padding padding;
    /// Where the children sit when they do not fill the group.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    /// The layout pass calls it before laying out the children themselves.
    void Arrange(RectTransform& self);
    /// What the children need, the padding included.
    virtual Vector2 PreferredSize(RectTransform& self) = 0;

    void OnEnable() override;
    void OnDisable() override;

    /// A text's size on one line, a group's preferred size, or else the rectangle's own size.
    static Vector2 PreferredSizeOf(RectTransform& rect);
    /// The preferred size of a text or group on the rectangle; empty for a plain rectangle.
    static std::optional<Vector2> ContentSizeOf(RectTransform& rect);

protected:
    virtual void Place(RectTransform& self, const std::vector<Ref<RectTransform>>& children) = 0;
    virtual void Describe(std::vector<float>& values) const = 0;

    std::vector<Ref<RectTransform>> Children(RectTransform& self) const;
    /// Pins `child` with its top-left corner at `topLeft`, measured from the group's top left, y down.
    static void PlaceChild(RectTransform& child, Vector2 topLeft, Vector2 size);
    /// Where a block of `used` sits inside `available` as `childAlignment` says: 0, half the room, or all of it.
    Vector2 AlignmentShift(Vector2 available, Vector2 used) const;

private:
    std::vector<float> Signature(RectTransform& self, const std::vector<Ref<RectTransform>>& children) const;

    std::vector<float> placed_;
};

}  // namespace engine
