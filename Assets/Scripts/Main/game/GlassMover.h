#pragma once

#include "Engine/Scene/Object.h"

/// Slides its object `dis` units along x and back while playing.
class GlassMover : public engine::Component {
public:
    float dis = 2;
    /// Slides a second.
    float speed = 1;
    /// The two ends of the slide, world x.
    float x = 0;
    float nextX = 0;

    void OnStart() override;
    void OnFrame() override;
};
