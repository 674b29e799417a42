#pragma once

#include "Engine/Scene/Object.h"

using engine::Ref;

/// Scrolls a belt's texture at 5 units a second.
class MachineAnim : public engine::Component {
public:
    /// The texture offset last read.
    float temp = 0;

    void OnFrame() override;
};
