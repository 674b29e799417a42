/*
 * Keeps the enabled canvases and the 3D texts, and walks the object trees under the root canvases
 * to lay out, draw and hit-test them. `Layout` stores the screen size from which `CanvasToScreen`
 * takes its scale, and `Draw` stores the view from which `WorldRay` builds rays, so taps are
 * judged against the last frame laid out and drawn. Layout, drawing and raycasts all start from
 * `Sorted`, which gives root canvases only; nested ones are reached through the tree of their
 * root.
 */
#include "Engine/UI/CanvasSystem.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "Engine/Scene/Object.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextMesh.h"

namespace engine {

namespace {

// Adding 127 rounds to the nearest value: 128 * 127 / 255 is 63.75 and gives 64, where plain
// division would give 63. The product is computed as int, so it cannot overflow a byte.
Color32 Multiply(Color32 a, Color32 b) {
    const auto channel = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

// An empty clip means unlimited, so the first mask sets the clip and nested ones can only narrow
// it.
std::optional<Rect> Intersect(std::optional<Rect> clip, Rect rect) {
    if (!clip) return rect;
    return clip->Intersection(rect);
}

/// Where a ray in picture space crosses the plane z = 0 of the space that `toPicture` maps from.
std::optional<Vector3> Cross(const Matrix& toPicture, Vector3 origin, Vector3 direction) {
    const Matrix toLocal = toPicture.Inverse();
    const Vector3 o = toLocal.TransformPoint(origin);
    const Vector3 d = toLocal.TransformVector(direction);
    // A ray parallel to the plane, or nearly so, has no usable crossing, and dividing by its `d.z`
    // would blow up.
    if (std::abs(d.z) < 1e-9f) return std::nullopt;
    const float t = -o.z / d.z;
    // The plane lies behind the start of the ray.
    if (t < 0) return std::nullopt;
    const Vector3 point = o + d * t;
    // The z returned is the ray parameter, not a local coordinate. An affine map keeps it
    // unchanged, so with a unit direction it is the distance in picture space, and hits on
    // different canvases can be compared by it.
    return Vector3{point.x, point.y, t};
}

// All four edges count as inside.
bool Inside(const Rect& rect, Vector2 p) {
    return p.x >= rect.x && p.x <= rect.x + rect.width && p.y >= rect.y && p.y <= rect.y + rect.height;
}

/// The rectangle that a pass starts a root below, brought up to date; null when the root's parent has none.
const RectTransform* Above(const Object& root) {
    const Ref<Object> parent = root.Parent();
    const Ref<RectTransform> above = parent ? parent->Get<RectTransform>() : nullptr;
    if (!above) return nullptr;
    above->Refresh();
    return &*above;
}

}  // namespace

// Where a tree's vertices go. Screen canvases share one list, so neighbouring canvases can
// continue the same sheet; a world canvas gets a list of its own.
struct CanvasSystem::Batch {
    std::vector<Sheet>& sheets;
};

void CanvasSystem::Add(Canvas& canvas) {
    if (std::find(canvases_.begin(), canvases_.end(), Ref<Canvas>(&canvas)) == canvases_.end())
        canvases_.emplace_back(&canvas);
}

void CanvasSystem::Remove(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(&canvas)); }

void CanvasSystem::Add(TextMesh& text) { texts_.emplace_back(&text); }

void CanvasSystem::Remove(TextMesh& text) { std::erase(texts_, Ref<TextMesh>(&text)); }

Ref<Canvas> CanvasSystem::RootCanvas(const Object& object) {
    Ref<Canvas> root;
    // Does not stop at the first canvas found: the last one met on the way up, the outermost
    // running one, is the root.
    for (Ref<Object> at = const_cast<Object*>(&object); at; at = at->Parent())
        if (Ref<Canvas> canvas = at->Get<Canvas>(); canvas && canvas->IsRunning()) root = canvas;
    return root;
}

std::vector<Ref<Canvas>> CanvasSystem::Sorted() {
    // References that have gone empty must leave first, since the loop below dereferences each
    // one.
    std::erase_if(canvases_, [](const Ref<Canvas>& canvas) { return !canvas; });
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : canvases_) {
        const Ref<Object> parent = canvas->Owner()->Parent();
        // A canvas below another running canvas is drawn and hit as part of that one's tree, so
        // listing it too would handle it twice.
        if (!parent || !RootCanvas(*parent)) roots.push_back(canvas);
    }
    // Stable, so canvases of equal order stay in the order they were enabled.
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->sortOrder < b->sortOrder; });
    return roots;
}

void CanvasSystem::Layout(Vector2Int screen) {
    screen_ = screen;
    const RectTransform::Pass pass;
    for (const Ref<Canvas>& canvas : Sorted()) {
        Object& root = *canvas->Owner();
        const Ref<RectTransform> rect = RectTransform::Require(root);
        if (canvas->mode == Canvas::Mode::Screen) {
            const float scale = canvas->ScaleFactor(screen);
            // The screen measured in canvas units: 540 x 1200 pixels against a 1080 x 1920
            // reference matched by width has scale 0.5, hence 1080 x 2400 units.
            const Vector2 size{static_cast<float>(screen.x) / scale, static_cast<float>(screen.y) / scale};
            if (rect->SizeDelta() != size) rect->SetSizeDelta(size);
        }
        LayOut(root, Above(root));
    }
}

void CanvasSystem::LayOut(Object& object, const RectTransform* parent) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    if (!rect) {
        // An object without a rectangle breaks the chain: its children are laid out as if they had
        // no parent rectangle.
        for (int i = 0; i < object.ChildCount(); ++i)
            if (Ref<Object> child = object.ChildAt(i); child->IsActive()) LayOut(*child, nullptr);
        return;
    }
    RectTransform::Parts& parts = rect->UiParts();
    // From the root down, so that no rectangle asks its parents again: the pass stays linear in the tree's size.
    rect->RefreshUnder(parent);
    // The fitter runs before the group, and both before the children, so that the children are
    // refreshed after whatever these two change.
    if (parts.fitter) parts.fitter->Fit(*rect);
    if (parts.group) parts.group->Arrange(*rect);
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Ref<Object> child = object.ChildAt(i); child->IsActive()) LayOut(*child, &*rect);
    // Last, when the whole subtree below has been laid out.
    if (parts.scroll) parts.scroll->Sync();
}

Matrix CanvasSystem::CanvasToScreen(const Canvas& canvas) const {
    const Rect rect = canvas.Owner()->Get<RectTransform>()->GetRect();
    const float scale = canvas.ScaleFactor(screen_);
    // Read from right to left: the inverse takes world space into the canvas's own space,
    // cancelling the object's placement, then the result is scaled and shifted so that the
    // rectangle's lower corner lands on pixel (0, 0). With `rect.x` = -540 and scale 0.5 the shift
    // is 270, so local -540 maps to 0 and 540 to 540.
    return Matrix::Place({-rect.x * scale, -rect.y * scale, 0}, {}, {scale, scale, scale}) *
           canvas.Owner()->WorldMatrix().Inverse();
}

Matrix CanvasSystem::ToPicture(const Canvas& canvas) const {
    return canvas.mode == Canvas::Mode::Screen ? CanvasToScreen(canvas) : Matrix{};
}

void CanvasSystem::Draw(DrawList& picture) {
    view_ = picture.view;
    const RectTransform::Pass pass;
    for (const Ref<Canvas>& canvas : Sorted()) {
        if (canvas->mode == Canvas::Mode::Screen) {
            Batch batch{picture.screenSheets};
            DrawTree(*canvas->Owner(), Above(*canvas->Owner()), CanvasToScreen(*canvas), std::nullopt, true, batch);
            continue;
        }
        SheetGroup group{canvas->sortOrder, canvas->Owner()->Position()};
        Batch batch{group.sheets};
        DrawTree(*canvas->Owner(), Above(*canvas->Owner()), Matrix{}, std::nullopt, false, batch);
        if (!group.sheets.empty()) picture.worldSheets.push_back(std::move(group));
    }
    std::erase_if(texts_, [](const Ref<TextMesh>& text) { return !text; });
    for (const Ref<TextMesh>& text : texts_) text->Draw(picture.worldSheets);
}

// Draws an object before its children, so children cover their parent and later siblings cover
// earlier ones. `clip` is passed by value: a mask narrows it for its own subtree and leaves
// siblings alone.
void CanvasSystem::DrawTree(Object& object, const RectTransform* parent, const Matrix& toPicture,
                            std::optional<Rect> clip, bool screen, Batch& batch) {
    if (!object.IsActive()) return;
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    if (rect) {
        RectTransform::Parts& parts = rect->UiParts();
        // Before the graphic is read below, so that whatever this sets is already in place.
        if (parts.selectable) parts.selectable->ShowState();
        // The graphic and what it builds from ask for the rectangle again: this answers them without the walk up.
        rect->RefreshUnder(parent);
        const Matrix place = toPicture * object.WorldMatrix();
        if (parts.mask && screen) clip = Intersect(clip, rect->RefreshedRect().Transformed(place));
        Graphic* graphic = parts.graphic ? &*parts.graphic : nullptr;
        if (graphic && graphic->IsRunning()) {
            const std::vector<SheetVertex>& vertices = graphic->Vertices();
            // An empty clip skips only this graphic's vertices; the walk still goes on to the
            // children.
            const bool visible = !clip || (clip->width > 0 && clip->height > 0);
            if (!vertices.empty() && visible) {
                TexturePtr texture = graphic->SheetTexture();
                const bool field = graphic->IsDistanceField();
                // Compares with the last sheet only, because joining an earlier one would change
                // the drawing order: textures A, B, A make three sheets.
                if (batch.sheets.empty() || batch.sheets.back().texture != texture ||
                    batch.sheets.back().distanceField != field || batch.sheets.back().clip != clip)
                    batch.sheets.push_back({std::move(texture), field, clip});
                std::vector<SheetVertex>& out = batch.sheets.back().vertices;
                const Color32 tint = Color32::From(graphic->tint);
                // Multiplying by 255 returns the same channel, so white can skip the work without
                // changing the result.
                const bool tinted = tint != Color32{255, 255, 255, 255};
                // Grown by the vector's own doubling: reserving the exact size for each graphic would copy the whole
                // batch again for every graphic added to it.
                for (SheetVertex vertex : vertices) {
                    vertex.position = place.TransformPoint(vertex.position);
                    // Screen sheets are flat: depth from an object's placement or rotation is
                    // dropped.
                    if (screen) vertex.position.z = 0;
                    if (tinted) {
                        vertex.color = Multiply(vertex.color, tint);
                        // The outline keeps its own colour and takes only the tint's alpha, so it
                        // fades together with the fill.
                        vertex.outline = Multiply(vertex.outline, {255, 255, 255, tint.a});
                    }
                    out.push_back(vertex);
                }
            }
        }
    }
    const RectTransform* own = rect ? &*rect : nullptr;
    for (int i = 0; i < object.ChildCount(); ++i) DrawTree(*object.ChildAt(i), own, toPicture, clip, screen, batch);
}

// Visits objects in the same order as `DrawTree` and lets each hit replace the one before, so what
// remains is the graphic drawn last under the point. `distance` belongs to that graphic, even if
// another one in the tree is nearer.
void CanvasSystem::HitTree(Object& object, const Matrix& toPicture, Vector3 origin, Vector3 direction,
                           const Object* within, bool inside, Ref<Graphic>& hit, float& distance) {
    if (!object.IsActive()) return;
    // Turns true at `within` and stays so for its subtree. The walk still begins at the canvas, so
    // masks above `within` keep their effect.
    inside = inside || &object == within;
    if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
        RectTransform::Parts& parts = rect->UiParts();
        const Matrix place = toPicture * object.WorldMatrix();
        const Rect own = rect->GetRect();
        const std::optional<Vector3> point = Cross(place, origin, direction);
        if (parts.mask && parts.mask->IsRunning()) {
            // A masked subtree takes taps only where the mask shows it.
            if (!point || !Inside(own, {point->x, point->y})) return;
        }
        const Ref<Graphic>& graphic = parts.graphic;
        if (inside && point && graphic && graphic->IsRunning() && graphic->raycastTarget &&
            Inside(own, {point->x, point->y})) {
            hit = graphic;
            distance = point->z;
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        HitTree(*object.ChildAt(i), toPicture, origin, direction, within, inside, hit, distance);
}

std::pair<Vector3, Vector3> CanvasSystem::WorldRay(Vector2 screenPoint) const {
    // Maps pixels to the range -1 to 1: on a 540 pixel wide screen, x = 0 gives -1, 270 gives 0
    // and 540 gives 1.
    const Vector2 ndc{screenPoint.x / static_cast<float>(view_.screen.x) * 2 - 1,
                      screenPoint.y / static_cast<float>(view_.screen.y) * 2 - 1};
    const Matrix unproject = (view_.projection * view_.view).Inverse();
    const auto at = [&](float depth) {
        const Vector4 p = unproject * Vector4{ndc.x, ndc.y, depth, 1};
        // Undoes the perspective; the guard avoids dividing by zero.
        return Vector3{p.x, p.y, p.z} / (p.w != 0 ? p.w : 1);
    };
    // Two depths under the same pixel fix the ray. It starts at depth -1, so hit distances count
    // from there and not from the camera's position.
    const Vector3 origin = at(-1);
    return {origin, Normalized(at(1) - origin)};
}

Ref<Graphic> CanvasSystem::Raycast(Vector2 screenPoint, const Object* within) {
    const std::vector<Ref<Canvas>> canvases = Sorted();
    // From the highest order down, and within one order from the last drawn, so the first canvas
    // with a hit is the topmost and ends the search. Any screen canvas hit comes before all world
    // canvases.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        if ((*it)->mode != Canvas::Mode::Screen) continue;
        Ref<Graphic> hit;
        float distance = 0;
        // The ray starts at z = -1 and runs along +z, so an element lying flat in the canvas plane
        // is met at 1. Without `within`, every graphic counts from the start.
        HitTree(*(*it)->Owner(), CanvasToScreen(**it), {screenPoint.x, screenPoint.y, -1}, {0, 0, 1}, within,
                within == nullptr, hit, distance);
        if (hit) return hit;
    }
    // World canvases are drawn by rising sort order, and the nearest last within one order: the tap goes to the
    // one drawn on top where it lands.
    const auto [origin, direction] = WorldRay(screenPoint);
    Ref<Graphic> top;
    int topOrder = 0;
    float topDistance = 0;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->mode != Canvas::Mode::World) continue;
        Ref<Graphic> hit;
        float distance = 0;
        HitTree(*canvas->Owner(), Matrix{}, origin, direction, within, within == nullptr, hit, distance);
        if (!hit) continue;
        // Order decides before distance: order 2 at distance 10 beats order 1 at distance 3, while
        // between equal orders the nearer one wins.
        if (!top || canvas->sortOrder > topOrder || (canvas->sortOrder == topOrder && distance < topDistance))
            top = hit, topOrder = canvas->sortOrder, topDistance = distance;
    }
    return top;
}

std::optional<Vector2> CanvasSystem::ScreenToLocal(const RectTransform& rect, Vector2 screenPoint) const {
    const Ref<Canvas> canvas = RootCanvas(*rect.Owner());
    if (!canvas) return std::nullopt;
    // Maps the rectangle's local space to the space the ray is given in: pixels for a screen
    // canvas, the world for a world canvas.
    const Matrix place = ToPicture(*canvas) * rect.Owner()->WorldMatrix();
    Vector3 origin{screenPoint.x, screenPoint.y, -1}, direction{0, 0, 1};
    if (canvas->mode == Canvas::Mode::World) std::tie(origin, direction) = WorldRay(screenPoint);
    const std::optional<Vector3> point = Cross(place, origin, direction);
    if (!point) return std::nullopt;
    // Not checked against the rectangle's bounds, so a point beside it still gets coordinates. The
    // result is empty only without a running canvas or when the ray misses the plane.
    return Vector2{point->x, point->y};
}

}  // namespace engine
