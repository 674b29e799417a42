#include "Content/UI/PressScale.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Selectable.h"

namespace content {

using namespace engine;

void PressScale::OnEnable() {
    control_ = Owner()->Get<Selectable>();
    Owner()->SetLocalScale({1, 1, 1});
}

void PressScale::OnLateFrame() {
    if (!control_) return;
    const float target = control_->IsPressed() ? pressed : 1;
    const float now = Owner()->LocalScale().x;
    if (now == target) return;
    const float step = std::min(1.0f, Time::UnscaledDelta() * speed);
    // Snap the last sliver so that a resting button is exactly at scale 1.
    const float next = std::abs(target - now) < 0.002f ? target : now + (target - now) * step;
    Owner()->SetLocalScale({next, next, 1});
}

}  // namespace content
