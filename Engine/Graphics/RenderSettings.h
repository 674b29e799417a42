#pragma once

#include "Engine/Core/Color.h"

namespace engine {

/// How the scene is lit and drawn, for all cameras.
struct RenderSettings {
    Color ambientLight{0.45f, 0.45f, 0.5f, 1};
    /// Samples of each pixel: 0 or 1 for none, else 2 or 4. Two keep a view of some 3,000 boxes within a frame at 60
    /// frames a second on a software renderer; four cost a tenth more.
    int antiAliasing = 2;
    /// Pixels along each side of the sun's shadow map.
    int shadowMapSize = 1024;
    /// How far from the camera shadows reach, in world units.
    float shadowDistance = 40;
};

}  // namespace engine
