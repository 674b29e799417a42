/*
 * Moves a buyer by velocity while it queues or leaves, and by setting its position while it goes
 * to the house. `Move` and `Stop` switch the velocity, the animator's "State" and `moving`
 * together, and `Bot` reads `moving` on the buyer ahead to decide whether to follow. A declined
 * buyer is destroyed on a timer, a passed-over one when out of sight, and one that reached the
 * house loses only this controller.
 */
#include "Main/production/BotRandomMoveController.h"

#include <limits>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Main/production/Bot.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Extentions/ExtensionRigidbody.h"

using engine::Object;
using engine::Quaternion;
using engine::Vector3;

namespace {

/// Whether the main camera shows the point; nothing is in sight without a camera.
bool InSight(Vector3 point) {
    const Ref<engine::Camera> camera = A::Cam();
    if (!camera) return false;
    const Vector3 view = camera->WorldToViewportPoint(point);
    // A point behind the camera can still project into the 0 to 1 square, so z is checked as well.
    return view.z > 0 && view.x >= 0 && view.x <= 1 && view.y >= 0 && view.y <= 1;
}

}  // namespace

void BotRandomMoveController::OnStart() {
    NoG(rb());
    Constraints(rb(), false, true, false, true, true, true);
    for (const Ref<engine::Collider>& collider : Gcs<engine::Collider>(Owner())) collider->SetTrigger(true);
    anim = Child<engine::Animator>(Owner(), kAnimator[0], kAnimator[1]);
    Move();
}

void BotRandomMoveController::OnFrame() {
    if (leaving && !InSight(Owner()->Position())) DestroyGo();
}

void BotRandomMoveController::Move() {
    rb()->SetVelocity(Owner()->Forward() * kWalkSpeed);
    rb()->SetAngularVelocity({});
    anim->SetInteger("State", 1);
    moving = true;
}

void BotRandomMoveController::Stop() {
    anim->SetInteger("State", 0);
    V0(rb());
    moving = false;
}

void BotRandomMoveController::GoToHouse(Ref<Object> target) {
    const Vector3 p = target->Position();
    Owner()->LookAt(p);
    anim->SetInteger("State", 1);
    StartRoutine(GoToHouseCor(p));
}

engine::Routine BotRandomMoveController::GoToHouseCor(Vector3 p) {
    const Ref<Object> bot = Owner();
    for (;;) {
        // Takes the buyer's own height, so it walks level and the distance can reach zero: a
        // target at (3, 2, 5) seen from height 0 becomes (3, 0, 5).
        const Vector3 level{p.x, bot->Position().y, p.z};
        if (engine::Distance(bot->Position(), level) <= std::numeric_limits<float>::epsilon()) break;
        bot->SetPosition(engine::MoveTowards(bot->Position(), level, kHouseSpeed * DT()));
        co_await engine::kNextFrame;
    }
    Stop();
    StartRoutine(Rotateto());
}

engine::Routine BotRandomMoveController::Rotateto() {
    CallAfter(2, &BotRandomMoveController::DestroySelf);
    const Quaternion backward = Quaternion::Look(-engine::kForward);
    float fraction = 0;
    while (fraction < 1) {
        // Starts from the rotation already reached, so the turn speeds up: of 180 degrees, 178.2
        // remain after fraction 0.01 and about 174.6 after 0.02.
        Owner()->SetRotation(engine::Slerp(Owner()->Rotation(), backward, fraction));
        fraction += 0.01f;
        co_await engine::kNextFrame;
    }
    engine::Log::Info("destroyed");
}

void BotRandomMoveController::GoAndDestroySelf() {
    // The turn must come before `Move`, which takes the velocity from the facing at that moment.
    Owner()->Rotate(Quaternion::Euler(0, -90, 0));
    Move();
    // Out of the group, this buyer no longer counts among its children, so the next one becomes
    // the first child, which `BotBuy` treats as the front.
    Owner()->SetParent(nullptr);
    if (const Ref<engine::Collider> collider = Gc<engine::Collider>(Owner())) collider->SetEnabled(false);
    if (const Ref<Bot> bot = Gc<Bot>(Owner())) bot->SetEnabled(false);
    ChildHide(Owner(), kOfferPanel[0]);
    CallAfter(3, &BotRandomMoveController::DestroyGo);
}

void BotRandomMoveController::WalkOff() {
    Owner()->Rotate(Quaternion::Euler(0, -90, 0));
    Move();
    leaving = true;
}

void BotRandomMoveController::DestroySelf() { engine::Destroy(Ref<BotRandomMoveController>(this)); }

void BotRandomMoveController::DestroyGo() { engine::Destroy(Owner()); }
