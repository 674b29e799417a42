#include "Content/Figures/StackSwing.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Object.h"

namespace content {

using namespace engine;

namespace {

/// How squarely the carrier must face the camera (1 head on) for the stack to go behind, and to come back; apart, so
/// that it does not flicker at the edge.
constexpr float kToBack = 0.45f;
constexpr float kToFront = 0.2f;
/// The mount's turn that puts the stack in front; 0 puts it behind.
constexpr float kFront = 180;

}  // namespace

void StackSwing::OnStart() { rest_ = Owner()->ChildAt(0)->LocalPosition(); }

void StackSwing::OnLateFrame() {
    const Ref<Object> mount = Owner();
    if (Distance(mount->ChildAt(0)->LocalPosition(), rest_) > 1e-4f) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !mount->Parent()) return;
    // The camera's view along the ground, in the carrier's space: its -z means the carrier faces the camera.
    Vector3 look = mount->Parent()->InverseTransformDirection(camera->Owner()->Forward());
    look.y = 0;
    if (Length(look) < 1e-3f) return;
    const float facing = -Normalized(look).z;
    if (!behind_ && facing > kToBack) behind_ = true;
    if (behind_ && facing < kToFront) behind_ = false;

    const float yaw = mount->LocalEulerAngles().y;
    const float target = behind_ ? 0 : kFront;
    float turn = std::remainder(target - yaw, 360.0f);
    if (std::abs(std::abs(turn) - 180) < 1) {
        // A half turn goes round the side away from the camera: at a turn of 270 the stack is at the carrier's +x.
        const float away = look.x > 0 ? 270 : 90;
        turn = std::remainder(away - yaw, 360.0f) > 0 ? 180 : -180;
    }
    const float step = speed * Time::Delta();
    mount->SetLocalEulerAngles({0, yaw + (std::abs(turn) <= step ? turn : std::copysign(step, turn)), 0});
}

}  // namespace content
