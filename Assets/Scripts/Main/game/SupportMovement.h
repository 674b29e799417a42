#pragma once

#include "Engine/Scene/Object.h"

/// Game code names its checked links plainly.
using engine::Ref;

namespace engine {
class Animator;
}

/// Makes a second figure copy the player's walk state.
class SupportMovement : public engine::Component {
public:
    static constexpr int kAnimator[] = {0, 0};

    /// The player's object, which carries the steering.
    Ref<engine::Object> Player;
    Ref<engine::Animator> anim;

    void OnStart() override;
    void OnFrame() override;
};
