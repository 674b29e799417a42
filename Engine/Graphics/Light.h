#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace engine {

enum class LightShadows { None, Hard, Soft };

/// The sun: a directional light that shines along its object's forward axis. The oldest running light is the one
/// that is drawn.
class Light final : public Component {
public:
    Color color = kWhite;
    float intensity = 1;
    LightShadows shadows = LightShadows::Soft;
    /// 0..1.
    float shadowStrength = 1;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
