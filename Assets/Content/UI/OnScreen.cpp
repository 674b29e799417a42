#include "Content/UI/OnScreen.h"

#include "Engine/Core/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/RectTransform.h"

namespace content {

using namespace engine;

std::optional<Rect> InWindow(const RectTransform& rect) {
    const std::optional<Vector2> origin = rect.ScreenToLocal({0, 0}), step = rect.ScreenToLocal({1, 1});
    if (!origin || !step) return std::nullopt;
    const Vector2 scale = *step - *origin;
    const Rect local = rect.GetRect();
    return Rect{(local.x - origin->x) / scale.x, (local.y - origin->y) / scale.y, local.width / scale.x,
                local.height / scale.y};
}

namespace {

/// Adds the shown parts of the pictures of `object`'s subtree, all within `clip`: the window at first, then the
/// rectangle of every mask on the way down, which hides what its children draw beyond it. `toWindow` takes the
/// canvas's world space to window pixels. Within a rectangle pass, from the root down, as the layout goes: `parent`
/// is the rectangle of the object's parent, null when it has none.
void AddShown(const Object& object, const RectTransform* parent, const Matrix& toWindow, Rect clip,
              std::vector<Rect>& shown) {
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    if (rect) {
        rect->RefreshUnder(parent);
        const RectTransform::Parts& parts = rect->UiParts();
        const bool masks = parts.mask && parts.mask->IsEnabled();
        const bool pictured = parts.graphic && parts.graphic->IsEnabled();
        if (masks || pictured) {
            const Rect part = rect->GetRect().Transformed(toWindow * object.WorldMatrix()).Intersection(clip);
            const bool seen = part.width > 0 && part.height > 0;
            if (masks) {
                if (!seen) return;
                clip = part;
            }
            if (seen && pictured) shown.push_back(part);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const Ref<Object> child = object.ChildAt(i); child->IsActive())
            AddShown(*child, rect ? &*rect : nullptr, toWindow, clip, shown);
}

}  // namespace

std::vector<Rect> ShownPictures(std::span<const Ref<Object>> canvases) {
    const Vector2Int size = Input::ScreenSize();
    const Rect window{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    std::vector<Rect> shown;
    const RectTransform::Pass pass;
    for (const Ref<Object>& root : canvases) {
        if (!root || !root->IsActive()) continue;
        const Ref<Canvas> canvas = root->Get<Canvas>();
        if (!canvas || canvas->mode != Canvas::Mode::Screen) continue;
        const Ref<Object> holder = root->Parent();
        const Ref<RectTransform> above = holder ? holder->Get<RectTransform>() : nullptr;
        if (above) above->Refresh();
        AddShown(*root, above ? &*above : nullptr, CanvasSystem::Current().CanvasToScreen(*canvas), window, shown);
    }
    return shown;
}

}  // namespace content
