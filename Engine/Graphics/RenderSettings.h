#pragma once

#include "Engine/Core/Color.h"

namespace engine {

/// How the scene is lit and drawn, for all cameras.
struct RenderSettings {
    Color ambientLight{0.45f, 0.45f, 0.5f, 1};
    /// Samples of each pixel: 0 or 1 for none, else 2 or 4.
    int antiAliasing = 4;
    /// Pixels along each side of the sun's shadow map.
    int shadowMapSize = 1024;
    /// How far from the camera shadows reach, in world units.
    float shadowDistance = 40;
};

}  // namespace engine
