#pragma once

#include "Engine/Scene/Object.h"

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

    void SetSpeed(float newSpeed) { speed = newSpeed; }
};
