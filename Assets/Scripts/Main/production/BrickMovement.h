#pragma once

#include "Engine/Scene/Object.h"

class BrickLocationData;

/// Moves one produced piece: along its belt, then into an output cell or onto a target.
class BrickMovement : public engine::Component {
public:
    /// The piece slides on its belt; false keeps it still.
    bool Move = true;
    /// The output grid of the machine that made the piece; set right after the mover is added.
    engine::Ref<BrickLocationData> LocationData;
    /// The output cell claimed.
    int mypos = 0;
    /// Parked in its cell or on its target, and may be taken.
    bool isInZone = false;
    /// The belt direction, fixed when the mover starts.
    engine::Vector3 dir;
    /// Progress per frame, at 60 frames a second, of a flight.
    float speed = 0.05f;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// Gives the piece the level's colour for its material.
    void ChangeMaterial();
    /// Flies the piece to the world position `target` under `setParent` (may be empty) and parks it there.
    engine::Routine Move2(engine::Vector3 target, engine::Ref<engine::Object> setParent);
};
