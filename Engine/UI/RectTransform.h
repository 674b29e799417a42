#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Component.h"

namespace engine {

class Canvas;
class ContentSizeFitter;
class Graphic;
class LayoutGroup;
class Object;
class RectMask;
class ScrollRect;
class Selectable;
class Shadow;

/// A UI rectangle: where it sits and how large it is, relative to its parent's rectangle. Units are canvas units
/// (pixels of the 1080 × 1920 reference on a screen canvas). The object's local position stays the truth for x and
/// y: the anchored position is the pivot's offset from the anchor point, and when the parent's rectangle changes,
/// the object moves with its anchors.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    /// The rectangle of `object`, added when it has none.
    static Ref<RectTransform> Require(Object& object);

    /// Both 0..1 across the parent's rectangle; min = max pins a point, min < max stretches.
    Vector2 AnchorMin() const { return anchorMin_; }
    Vector2 AnchorMax() const { return anchorMax_; }
    /// 0..1 across this rectangle: the point that the anchored position places, and about which it turns and scales.
    Vector2 Pivot() const { return pivot_; }
    /// The size beyond the span of the anchors.
    Vector2 SizeDelta() const { return sizeDelta_; }
    Vector2 AnchoredPosition() const;
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetSizeDelta(Vector2 size);
    void SetAnchoredPosition(Vector2 position);

    /// The corners' distances from their anchors: bottom left, and top right.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsetMin(Vector2 offset);
    void SetOffsetMax(Vector2 offset);

    /// In the object's own space: the pivot is at the origin.
    Rect GetRect() const;
    Vector2 Size() const { return GetRect().Size(); }
    /// Keeps the anchors and changes the size delta so that the rectangle is `size` long on `axis`.
    void SetSize(Axis axis, float size);
    void SetSize(Vector2 size);
    /// Bottom left, top left, top right, bottom right, in world space.
    std::array<Vector3, 4> WorldCorners() const;

    /// A point on the screen in this rectangle's own space, seen through its canvas (and for a world canvas, the
    /// camera of the last drawn frame). Empty when the canvas is missing or the ray misses the rectangle's plane.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    void OnEnable() override;
    void OnDisable() override;

    /// The other UI parts of the same object, kept here so that the passes need no searches.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<Graphic> graphic;
        Ref<LayoutGroup> group;
        Ref<ContentSizeFitter> fitter;
        Ref<RectMask> mask;
        Ref<Selectable> selectable;
        Ref<ScrollRect> scroll;
        std::vector<Ref<Shadow>> effects;
    };
    Parts& UiParts() { return parts_.value; }

    /// A pass that refreshes the rectangles from the roots down, as long as it lives. A rectangle that the pass has
    /// refreshed answers `GetRect` and the like without walking up its parents again, so each rectangle is worked
    /// out once per pass. Any change to a rectangle during the pass sends every rectangle back to the walk until the
    /// pass refreshes it anew. The pass itself must not move objects to other parents or turn them on or off.
    class Pass {
    public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;
    };

    /// Brings the rectangle in line with its parent's, which the caller has refreshed. True when its size changed.
    bool Refresh(const Rect* parentRect);
    /// The same within a `Pass`: `parent` is the rectangle of the parent object, null when it has none.
    bool RefreshUnder(const RectTransform* parent);
    /// Refreshes the chain of parents first.
    void Refresh() const;
    /// `GetRect` as of the last refresh, without the walk up the parents: for a pass that refreshes from the root
    /// down and has just refreshed this one.
    Rect RefreshedRect() const;

private:
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};

    struct Cache {
        /// The anchor point in the parent's space for which the local position was last placed.
        Vector2 reference;
        Rect parentRect;
        Vector2 size{100, 100};
        const Object* parent = nullptr;
        bool placed = false;
        bool dirty = true;
    };
    mutable Transient<Cache> cache_;
    /// The pass in which the rectangle was last refreshed from a parent that was itself in line; 0 for none.
    mutable Transient<std::uint64_t> pass_;
    Transient<Parts> parts_;
};

}  // namespace engine
