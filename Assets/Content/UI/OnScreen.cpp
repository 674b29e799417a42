#include "Content/UI/OnScreen.h"

#include "Engine/Core/Input.h"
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

/// The part of `rect` inside `clip`; empty when they do not overlap.
std::optional<Rect> Within(const Rect& rect, const Rect& clip) {
    const Vector2 low = Max(rect.Min(), clip.Min()), high = Min(rect.Max(), clip.Max());
    if (low.x >= high.x || low.y >= high.y) return std::nullopt;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Adds the shown parts of the pictures of `object`'s subtree, all within `clip`: the window at first, then the
/// rectangle of every mask on the way down, which hides what its children draw beyond it.
void AddShown(const Object& object, Rect clip, std::vector<Rect>& shown) {
    if (const Ref<RectTransform> rect = object.Get<RectTransform>()) {
        const Ref<RectMask> mask = object.Get<RectMask>();
        const Ref<Graphic> picture = object.Get<Graphic>();
        const bool masks = mask && mask->IsEnabled();
        if (masks || (picture && picture->IsEnabled())) {
            const std::optional<Rect> seen = InWindow(*rect);
            const std::optional<Rect> part = seen ? Within(*seen, clip) : std::nullopt;
            if (masks) {
                if (!part) return;
                clip = *part;
            }
            if (part && picture && picture->IsEnabled()) shown.push_back(*part);
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const Ref<Object> child = object.ChildAt(i); child->IsActive()) AddShown(*child, clip, shown);
}

}  // namespace

std::vector<Rect> ShownPictures(std::span<const Ref<Object>> canvases) {
    const Vector2Int size = Input::ScreenSize();
    const Rect window{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    std::vector<Rect> shown;
    for (const Ref<Object>& canvas : canvases)
        if (canvas && canvas->IsActive()) AddShown(*canvas, window, shown);
    return shown;
}

}  // namespace content
