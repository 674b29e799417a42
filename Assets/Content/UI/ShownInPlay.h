#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"

namespace content {

/// Shrinks its object to nothing while the start menu or the level-completed screen shows and gives it back the scale
/// it was built with when play goes on: a world panel in view behind those screens would stand among their own
/// buttons. Nothing is deactivated, so the scripts on the object run on as they would.
class ShownInPlay : public engine::Component {
public:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    engine::Vector3 scale_{1, 1, 1};
};

}  // namespace content
