#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Animator;
}

namespace content {

/// Lets a walking figure's arms hang and swing while its carried stack is empty, and hold out in front once it
/// carries something. It sits on the stack's mount, whose child 0 is the stack, beside the figure under the mount's
/// parent; it leaves the arms to the boosts' poses while a boost effect of the figure shows.
class CarryPose : public engine::Component {
public:
    void OnStart() override;
    void OnLateFrame() override;

private:
    engine::Ref<engine::Animator> animator_;
};

}  // namespace content
