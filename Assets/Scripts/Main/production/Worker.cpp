/*
 * Drives a worker's animator with two endless coroutines that write a working or idle state and a
 * progress from 0 to 1. Both ask `machine` for room before a cycle begins, so `machine` must be
 * set before either starts. `PressCycle` scales its steps by frame time, while `SweepCycle`
 * advances a fixed amount per frame.
 */
#include "Main/production/Worker.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/Machine.h"

namespace {

constexpr std::string_view kState = "State";
constexpr std::string_view kProgress = "AnimationController";
constexpr int kWorking = 0;
constexpr int kIdle = 1;

}  // namespace

engine::Routine Worker::PressCycle(Ref<engine::Animator> anim, float speed, Ref<BrickLocationData> grid,
                                   Ref<engine::Object> bobPart, engine::Vector3 bob) {
    // The parameters it captures live in the coroutine's frame, so the references stay valid
    // across each wait.
    const auto move = [&](float sign) {
        if (bobPart) bobPart->SetLocalPosition(bobPart->LocalPosition() + bob * sign);
    };
    for (;;) {
        // Fullness is only looked at here: a cycle once begun is finished.
        if (!machine->HasCapacity() || (grid && grid->isMax)) {
            anim->SetInteger(kState, kIdle);
            co_await engine::Seconds{1};
            continue;
        }
        anim->SetInteger(kState, kWorking);
        anim->SetFloat(kProgress, 0);
        float i = 0;
        move(1);
        co_await engine::kNextFrame;
        for (;;) {
            // `speed` is the step of one frame at 60 a second: 0.01 adds 0.01 then, and 0.02 at 30
            // frames a second.
            i += speed * DT() * 60;
            if (i > 0.5f) break;
            anim->SetFloat(kProgress, i);
            move(1);
            co_await engine::kNextFrame;
        }
        // The overshoot is dropped, so the second half starts from exactly 0.5.
        i = 0.5f;
        anim->SetFloat(kProgress, i);
        move(-1);
        co_await engine::kNextFrame;
        for (;;) {
            i += speed * DT() * 60;
            if (i > 1) break;
            anim->SetFloat(kProgress, i);
            move(-1);
            co_await engine::kNextFrame;
        }
        anim->SetFloat(kProgress, 1);
    }
}

engine::Routine Worker::SweepCycle(Ref<engine::Animator> anim, float speed, Ref<engine::ParticleSystem> cut) {
    for (;;) {
        if (!machine->HasCapacity()) {
            anim->SetInteger(kState, kIdle);
            co_await engine::Seconds{1};
            continue;
        }
        anim->SetInteger(kState, kWorking);
        anim->SetFloat(kProgress, 0);
        bool cutPlayed = false;
        co_await engine::kNextFrame;
        // With `speed` 0.25 the sweep takes four steps, and the cut plays on the first, as 0.25 is
        // past 0.2.
        for (float i = speed; i <= 1; i += speed) {
            anim->SetFloat(kProgress, i);
            if (!cutPlayed && i > 0.2f) {
                cutPlayed = true;
                if (cut) cut->Play();
            }
            co_await engine::kNextFrame;
        }
        anim->SetFloat(kProgress, 1);
    }
}
