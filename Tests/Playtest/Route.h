#pragma once

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"

namespace playtest {

/// The way across the plot, as a person picks it at a glance: the shortest walk on a grid of the ground round
/// whatever stands in the way. Solid colliders stand in the way, and so do the zones that take or give pieces on the
/// way through (the sell point, the machine pads, inputs and outputs), unless one of them is where the walk goes.
class Route {
public:
    /// Where to head now from `from` to reach `goal`. Colliders under `destination` never stand in the way, nor do
    /// those under `walker`, nor one that covers `from` or `goal`.
    engine::Vector3 Waypoint(engine::Vector3 from, engine::Vector3 goal, engine::Ref<engine::Object> destination,
                             engine::Ref<engine::Object> walker, float frameTime);
    /// Forgets the way, as when the goal changes.
    void Reset() { path_.clear(); }

private:
    struct Grid;

    /// The corners of the shortest way on the grid, after `from`; empty when the goal is in sight or cannot be
    /// reached.
    std::vector<engine::Vector3> Plan(engine::Vector3 from, engine::Vector3 goal,
                                      engine::Ref<engine::Object> destination,
                                      engine::Ref<engine::Object> walker) const;

    std::vector<engine::Vector3> path_;
    engine::Vector3 planned_;
    /// Game seconds until the way is looked for again, as things move.
    float replan_ = 0;
};

}  // namespace playtest
