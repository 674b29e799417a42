#pragma once

#include "Engine/Scene/Object.h"

enum class AxisType { X, Y, Z };

/// Turns its object about one of its own axes while playing.
class WoodRotation : public engine::Component {
public:
    AxisType type = AxisType::X;
    /// The axis used: 0 x, 1 y, 2 z.
    int i = 0;
    /// Degrees per frame, not per second.
    float rotSpeed = 2;

    void OnStart() override;
    void OnFrame() override;
};
