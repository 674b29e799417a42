#pragma once

#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace content {

/// Keeps the city map's town in the part of the window that the screen's controls leave free. The HUD is laid out
/// on a canvas as wide as the window, so a wider window gives its counters and buttons more of the height; the
/// camera then slides across its own view, keeping its orthographic size, until the town stands clear of every
/// shown control: in the middle when the room between the top and bottom controls is tall enough, else beside
/// them. The camera is left alone while it zooms away from its resting size.
class MapFraming : public engine::Component {
public:
    /// Every part of this subtree, shown or hidden, is kept in view: all that a lot may show in any state.
    engine::Ref<engine::Object> town;
    /// Screen canvases whose shown pictures the town keeps clear of. Missing ones are skipped.
    std::vector<engine::Ref<engine::Object>> controls;
    /// Pixels kept between the town and the window's edges or a control.
    float margin = 6;

    void OnStart() override;
    void OnLateFrame() override;

private:
    /// Where the camera stands with the town in the window's middle: its place when it starts.
    engine::Vector3 centred_;
    /// The town's rectangle across the view, in world units from the centred camera's axis.
    engine::Rect extent_;
    float restingSize_ = 0;
    engine::Vector2 offset_;
};

}  // namespace content
