#pragma once

#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

using engine::Ref;

/// Walks the player to the sale spot once a house is on sale; added to the player's object by the level spawner and
/// destroyed when control goes back to the player.
class PlayerWinMovement : public engine::Component {
public:
    /// The animator's path from the player's object.
    static constexpr int kAnimator[] = {0, 0};

    Ref<engine::Rigidbody> rb;
    /// The walk is still under way.
    bool isLerping = false;
    /// Seconds walked; a walk that takes half as long again as it should ends at the spot.
    float currentLerpTime = 0;
    Ref<engine::Animator> anim;
    engine::Vector3 startpos;
    engine::Quaternion startrot;
    engine::Quaternion endrot;
    /// The sale marker; set right after the component is added.
    Ref<engine::Object> Cube;
    /// The walk's goal.
    engine::Vector3 endPos{3.4f, 0.5f, 8};
    /// The one-second pause before walking is over.
    bool start = false;

    void OnStart() override;
    /// Walks, then faces along +x: the buyers come from that side.
    void OnFrame() override;

    /// The walk; started by the component's own start.
    engine::Routine Move();
};
