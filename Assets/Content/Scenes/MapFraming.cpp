/*
 * Keeps a town clear of the on-screen controls by moving the camera, never by moving or scaling
 * the town. The start step measures the town once, in world units along the camera's own right and
 * up axes. Each late frame turns that extent into window pixels, seeks a place for it among the
 * controls and converts the chosen offset back into a camera position.
 */
#include "Content/Scenes/MapFraming.h"

#include <algorithm>
#include <array>
#include <span>

#include "Content/UI/OnScreen.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/RectTransform.h"

namespace content {

using namespace engine;

void MapFraming::OnStart() {
    const Ref<Camera> camera = Owner()->Get<Camera>();
    restingSize_ = camera->orthographicSize;
    centred_ = Owner()->Position();
    const Vector3 right = Owner()->Right(), up = Owner()->Up();
    const auto across = [&](Vector3 point) { return Vector2{Dot(point - centred_, right), Dot(point - centred_, up)}; };
    // Inverted limits let the first corner set both; with no corners they stay inverted and the
    // extent is left empty.
    Vector2 low{Bounds::kFar, Bounds::kFar}, high = -low;
    const auto include = [&](std::span<const Vector3> corners) {
        for (const Vector3& corner : corners) low = Min(low, across(corner)), high = Max(high, across(corner));
    };
    for (const Ref<Renderer>& part : town->GetAllInChildren<Renderer>(Search::All)) {
        const Bounds box = part->WorldBounds();
        if (!box.IsEmpty()) include(box.Corners());
    }
    for (const Ref<RectTransform>& rect : town->GetAllInChildren<RectTransform>(Search::All)) {
        const std::array<Vector3, 4> corners = rect->WorldCorners();
        include(corners);
    }
    extent_ = low.x <= high.x ? Rect{low.x, low.y, high.x - low.x, high.y - low.y} : Rect{};
}

void MapFraming::OnLateFrame() {
    const Ref<Camera> camera = Owner()->Get<Camera>();
    // Exact comparison works because the resting size was copied from this same field; at any
    // other zoom the camera's position is left alone.
    if (camera->orthographicSize != restingSize_) return;
    const Vector2Int size = Input::ScreenSize();
    const Vector2 window{static_cast<float>(size.x), static_cast<float>(size.y)};
    // Pixels per world unit, as the orthographic size is half the view's height: 1920 pixels at
    // size 20 give 48.
    const float pixels = window.y / (2 * restingSize_);
    // The town centred in the window, in pixels from the bottom left.
    const Rect shown{window.x / 2 + extent_.x * pixels, window.y / 2 + extent_.y * pixels, extent_.width * pixels,
                     extent_.height * pixels};
    const std::vector<Rect> taken = ShownPictures(controls);

    // Across: the middle first, then flush with either side. Up and down: the room left between the controls that
    // stand above and below the town's span, the town in its middle.
    const float shifts[] = {0, margin - shown.x, window.x - margin - (shown.x + shown.width)};
    Vector2 best;
    float bestSpare = -Bounds::kFar;
    for (const float shift : shifts) {
        const float left = shown.x + shift - margin, right = shown.x + shown.width + shift + margin;
        float low = margin, high = window.y - margin;
        for (const Rect& rect : taken) {
            // Controls wholly beside the town's span, margins included, take no height from it.
            if (rect.x >= right || rect.x + rect.width <= left) continue;
            if (rect.Center().y > window.y / 2)
                high = std::min(high, rect.y - margin);
            else
                low = std::max(low, rect.y + rect.height + margin);
        }
        const float spare = high - low - shown.height;
        // A later place must win by over half a pixel, so near ties keep the earlier one.
        if (spare > bestSpare + 0.5f) {
            bestSpare = spare;
            // With low 300, high 1680 and the town's centre at 960, the town rises 30 pixels.
            best = {shift, (low + high) / 2 - shown.Center().y};
        }
        if (spare >= 0) break;
    }
    if (best == offset_) return;
    offset_ = best;
    // The camera moves opposite to the town's wanted shift, and from the starting position, so
    // offsets don't add up.
    Owner()->SetPosition(centred_ - (Owner()->Right() * best.x + Owner()->Up() * best.y) / pixels);
}

}  // namespace content
