#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

/// Clips what its object's subtree draws on a screen canvas to its rectangle, and keeps taps outside it from
/// reaching that subtree. On a world canvas it only stops the taps.
class RectMask : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
