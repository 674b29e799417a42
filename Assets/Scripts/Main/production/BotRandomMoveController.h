#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Animator;
}

/// Walks a buyer: along the queue, to the house, or away to be destroyed.
class BotRandomMoveController : public MB {
public:
    static constexpr int kAnimator[] = {0, 0};

    Ref<engine::Animator> anim;
    /// Walking straight ahead.
    bool moving = false;

    void OnStart() override;

    void Move();
    void Stop();
    void GoToHouse(Ref<engine::Object> target);
    void GoAndDestroySelf();
    engine::Routine Rotateto();
    /// Removes this controller only.
    void DestroySelf();
    /// Destroys the buyer's object.
    void DestroyGo();
};
