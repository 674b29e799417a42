#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Object.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace content {

/// A rectangle of a screen canvas in window pixels from the bottom left, read back through the canvas's mapping;
/// empty when the canvas maps no window.
std::optional<engine::Rect> InWindow(const engine::RectTransform& rect);

/// Where every shown picture of the given screen canvases stands in the window, as far as the window and the masks
/// it stands in let it show; pictures that are not seen at all are left out. Missing or hidden canvases, and world
/// canvases, add none.
std::vector<engine::Rect> ShownPictures(std::span<const engine::Ref<engine::Object>> canvases);

}  // namespace content
