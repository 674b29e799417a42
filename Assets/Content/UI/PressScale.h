#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Selectable;
}

namespace content {

/// Makes a control sink under the finger: its object shrinks a little while the control on it is pressed and springs
/// back on release. It runs on real time, so buttons still press while the game is paused.
class PressScale : public engine::Component {
public:
    /// The scale while pressed.
    float pressed = 0.92f;
    /// How fast the scale follows, per second.
    float speed = 30;

    void OnEnable() override;
    void OnLateFrame() override;

private:
    engine::Ref<engine::Selectable> control_;
};

}  // namespace content
