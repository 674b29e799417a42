#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Geometry.h"
#include "Engine/UI/PointerHandler.h"

namespace engine {

class RectTransform;
class Scrollbar;

/// Lets a drag move `content` inside `viewport`, which stops at the content's edges and glides on after a flick.
/// Pair it with a `RectMask` on the viewport to clip what lies outside. Scroll bars follow it and drive it.
class ScrollRect : public PointerHandler {
public:
    /// A child of the viewport.
    Ref<RectTransform> content;
    /// Empty means the scroll rect's own rectangle.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    /// The share of the glide's speed that is left after one second.
    float decelerationRate = 0.135f;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    /// The normalised position, whenever it changes.
    Event<Vector2> onValueChanged;
    /// Canvas units per second.
    Vector2 velocity;

    /// 0..1 on each axis: x from the left, y from the bottom. An axis whose content fits the view reads 0.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    /// Keeps the content within bounds and the scroll bars in step; the layout pass calls it.
    void Sync();

    bool TakesDrag() const override { return IsRunning() && content; }
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Bounds2 {
        Rect view;
        Rect content;
    };
    /// Both in the space of the content's parent.
    Bounds2 Measure() const;
    void MoveContent(Vector2 offset);
    /// How far the content must move to be back within bounds.
    Vector2 Overshoot() const;
    std::optional<Vector2> PointerInParent(Vector2 screenPoint) const;

    Vector2 dragStart_;
    Vector2 contentStart_;
    Vector2 lastNormalized_{-1, -1};
    bool dragging_ = false;
};

}  // namespace engine
