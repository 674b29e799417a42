#pragma once

#include "Engine/Scene/Object.h"
#include "Other/Tools/A.h"

namespace engine {
class Text;
}

/// The loading overlay.
class LoadingScreen : public engine::Component {
public:
    /// The first text on the object or among its children, taken when it is created.
    Ref<engine::Text> loadingText;
    float speed = 1;

    void OnCreate() override;
    /// The text's alpha pulses from 0 to 1 and back every 2 / `speed` scaled seconds.
    void OnFrame() override;

    void SetSpeed(float newSpeed) { speed = newSpeed; }
};
