#pragma once

#include "Engine/Core/Color.h"

namespace engine {

/// How the scene is lit and drawn, for all cameras.
struct RenderSettings {
    Color ambientLight{0.45f, 0.45f, 0.5f, 1};
    /// Samples of each pixel: 0 or 1 for none, else 2 or 4. On a software renderer even two double the cost of a
    /// frame, so smooth edges come from `smoothEdges` instead.
    int antiAliasing = 0;
    /// Blends the stairs along the edges of the 3D part of the picture, after it is drawn, for a small fraction of
    /// what multisampling costs. The screen's UI is left as it is drawn: its text and panels have soft edges of their
    /// own.
    bool smoothEdges = true;
    /// Pixels along each side of the sun's shadow map.
    int shadowMapSize = 1024;
    /// How far from the camera shadows reach, in world units.
    float shadowDistance = 40;
};

}  // namespace engine
