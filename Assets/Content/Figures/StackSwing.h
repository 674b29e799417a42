#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"

namespace content {

/// Keeps a carried stack where the camera sees past it: on the mount's object, which turns about the carrier's
/// upright axis and holds the stack as its child 0. The stack rests in front while the carrier walks away from the
/// camera or across its view, and swings round to the back while the carrier comes towards it, so that it never
/// stands between the camera and the face. While something else has moved the stack off its rest, as a boost
/// does, the mount holds still.
class StackSwing : public engine::Component {
public:
    /// Degrees a second.
    float speed = 540;

    void OnStart() override;
    void OnLateFrame() override;

private:
    engine::Vector3 rest_;
    bool behind_ = false;
};

}  // namespace content
