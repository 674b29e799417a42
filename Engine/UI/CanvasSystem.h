#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Component.h"

namespace engine {

class Canvas;
class Graphic;
class Object;
class RectTransform;
class TextMesh;

/// Lays out and draws the canvases and 3D texts, and answers which graphic lies under a point of the screen.
class CanvasSystem : public Service<CanvasSystem> {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(TextMesh& text);
    void Remove(TextMesh& text);

    /// Sizes the screen canvases for `screen` and brings every running rectangle up to date.
    void Layout(Vector2Int screen);
    /// World canvases and 3D texts into `worldSheets`, screen canvases into `screenSheets`. Keeps the picture's view
    /// for turning taps on world canvases into rays.
    void Draw(DrawList& picture);

    /// The topmost raycast target under a screen point: screen canvases by falling sort order, then the nearest
    /// world canvas. With `within`, only graphics in that subtree count.
    Ref<Graphic> Raycast(Vector2 screenPoint, const Object* within = nullptr);
    std::optional<Vector2> ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) const;
    /// The root canvas that a rectangle belongs to; empty outside every running canvas.
    static Ref<Canvas> RootCanvas(const Object& object);
    const View& LastView() const { return view_; }
    /// World space to screen pixels from the bottom left, for a screen canvas as last laid out.
    Matrix CanvasToScreen(const Canvas& canvas) const;

private:
    struct Batch;

    /// World space, or screen pixels with z for depth, for the canvas's mode.
    Matrix ToPicture(const Canvas& canvas) const;
    /// `parent` is the rectangle of the object's parent, null when it has none.
    void LayOut(Object& object, const RectTransform* parent);
    void DrawTree(Object& object, const RectTransform* parent, const Matrix& toPicture, std::optional<Rect> clip,
                  bool screen, Batch& batch);
    void HitTree(Object& object, const Matrix& toPicture, Vector3 origin, Vector3 direction, const Object* within,
                 bool inside, Ref<Graphic>& hit, float& distance);
    /// The camera ray of the last drawn frame through a screen point: origin and unit direction.
    std::pair<Vector3, Vector3> WorldRay(Vector2 screenPoint) const;
    std::vector<Ref<Canvas>> Sorted();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<TextMesh>> texts_;
    Vector2Int screen_{540, 960};
    View view_;
};

}  // namespace engine
