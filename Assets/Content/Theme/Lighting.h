#pragma once

#include "Engine/Scene/Object.h"

namespace engine {
struct RenderSettings;
class Camera;
}  // namespace engine

namespace content {

/// The theme's light: a warm sun low enough to model the bricks, a cool ambient light in the shadows, soft shadows
/// over the whole plot, and a sky to clear to.
class Lighting {
public:
    /// The sun, as a child of `parent` (or a top-level object when it is empty).
    static engine::Ref<engine::Object> AddSun(engine::Ref<engine::Object> parent = {});
    static void Apply(engine::RenderSettings& settings);
    static void Apply(engine::Camera& camera);
};

}  // namespace content
