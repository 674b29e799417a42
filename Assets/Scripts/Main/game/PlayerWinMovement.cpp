/*
 * Walks the body to a spot beside `Cube` after a pause, then holds it still, facing +x. OnStart
 * fixes the goal and starts Move, which only raises `start`; the walking is done in OnFrame,
 * through the rigidbody if there is one and by position otherwise. Arrival or a timeout clears
 * `isLerping`, and the standing pose is then applied every frame, as it is during the pause.
 */
#include "Main/game/PlayerWinMovement.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Main/game/LevelSpawner.h"
#include "Other/Extentions/ExtensionGameObject.h"

using engine::Vector3;

namespace {

/// Walking speed to the sale spot, units per second.
constexpr float kSpeed = 5;

// Drops the height, so that a goal above or below the body can still be reached.
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

}  // namespace

void PlayerWinMovement::OnStart() {
    const Ref<engine::Object> body = Owner();
    rb = body->Get<engine::Rigidbody>();
    if (rb) rb->SetVelocity({});
    isLerping = true;
    start = false;
    if (body->ChildCount() > 0 && Child(body, 0)->ChildCount() > 0) anim = Child<engine::Animator>(body, 0, 0);
    if (anim) anim->SetInteger("State", 0);
    startpos = body->Position();
    startrot = body->Rotation();
    endrot = engine::Quaternion();
    const Vector3 cube = Cube->Position();
    endPos = {cube.x - 0.5f, cube.y, cube.z};
    StartRoutine(Move());
}

engine::Routine PlayerWinMovement::Move() {
    co_await engine::Seconds{1};
    start = true;
}

void PlayerWinMovement::OnFrame() {
    const Ref<engine::Object> body = Owner();
    if (isLerping && start) {
        const Vector3 here = body->Position();
        const Vector3 goal{endPos.x, here.y, endPos.z};
        // A walk that something blocks ends at the spot anyway: the buyers wait there, and steering is off.
        const float allowed = engine::Distance(Flat(startpos), Flat(endPos)) / kSpeed * 1.5f + 1;
        currentLerpTime += engine::Time::Delta();
        // A walk of 10 units may take 10 / 5 * 1.5 + 1 = 4 seconds, and coming within half a unit
        // counts as arrival.
        if (engine::Distance(Flat(here), Flat(endPos)) >= 0.5f && currentLerpTime <= allowed) {
            body->LookAt(goal);
            if (anim) anim->SetInteger("State", 1);
            if (rb)
                rb->SetVelocity(body->Forward() * kSpeed);
            else
                body->SetPosition(engine::MoveTowards(here, goal, kSpeed * engine::Time::Delta()));
            return;
        }
        if (currentLerpTime > allowed) body->SetPosition(goal);
        isLerping = false;
    }
    if (rb) rb->SetVelocity({});
    body->LookAt(body->Position() + engine::kRight);
    if (anim && !A::LS()->isNext) anim->SetInteger("State", 0);
}
