#pragma once

#include "Engine/Scene/Object.h"

namespace engine {
class Renderer;
}

using engine::Ref;

/// Scrolls its material's main texture, per physics step.
class Water : public engine::Component {
public:
    /// Texture offset per second.
    float SpeedX = 0.015f;
    float SpeedY = 0.01f;
    float CurrX = 0;
    float CurrY = 0;
    Ref<engine::Renderer> _renderer;

    void OnStart() override;
    void OnPhysicsStep() override;
};
