#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

/// Gives its object's renderer its own copy of the material at `materialIndex` when enabled, so that changing it,
/// such as painting it, changes this object alone. Copies of every material up to it are made too.
class MaterialCloner final : public Component {
public:
    int materialIndex = 0;

    void OnEnable() override;
};

}  // namespace engine
