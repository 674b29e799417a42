#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Animator;
}

/// Walks a buyer: along the queue, to the house, or away to be destroyed. A buyer's colliders are made triggers, so
/// that it collides with nothing while the queue's rays still see it.
class BotRandomMoveController : public MB {
public:
    static constexpr int kAnimator[] = {0, 0};
    /// From the buyer: its offer panel.
    static constexpr int kOfferPanel[] = {1};
    /// Walking speed ahead, and to the house, in units per second.
    static constexpr float kWalkSpeed = 5;
    static constexpr float kHouseSpeed = 4;

    Ref<engine::Animator> anim;
    /// Walking straight ahead.
    bool moving = false;
    /// Passed over at a sale: the buyer walks on and is destroyed once no camera sees it.
    bool leaving = false;

    void OnStart() override;
    /// Removes a leaving buyer once it is out of sight.
    void OnFrame() override;

    void Move();
    void Stop();
    /// Walks to where `target` is now, then turns to face backward.
    void GoToHouse(Ref<engine::Object> target);
    void GoAndDestroySelf();
    /// Turns a quarter to the right and walks on until it is out of sight.
    void WalkOff();
    engine::Routine Rotateto();
    /// Removes this controller only.
    void DestroySelf();
    /// Destroys the buyer's object.
    void DestroyGo();

private:
    engine::Routine GoToHouseCor(engine::Vector3 p);
};
