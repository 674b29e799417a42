#pragma once

#include <optional>

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"

namespace playtest {

/// The way across the plot: straight to the goal, or round the corner of whatever stands in between. Solid colliders
/// stand in the way, and so do the zones that would take the carried pieces on the way through (the sell point, the
/// machine pads and inputs), unless one of them is where the walk goes.
class Route {
public:
    /// Where to head now from `from` to reach `goal`. Colliders under `destination` never stand in the way, nor do
    /// those under `walker`, nor one that covers `from` or `goal`.
    engine::Vector3 Waypoint(engine::Vector3 from, engine::Vector3 goal, engine::Ref<engine::Object> destination,
                             engine::Ref<engine::Object> walker);
    /// Forgets the corner being walked to, as when the goal changes.
    void Reset() { corner_.reset(); }

private:
    struct Box {
        float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    };

    /// The ground plan of the first thing in the way from `from` to `to`, grown by the walker's room.
    std::optional<Box> FirstBlock(engine::Vector3 from, engine::Vector3 to, engine::Ref<engine::Object> destination,
                                  engine::Ref<engine::Object> walker) const;

    std::optional<engine::Vector3> corner_;
};

}  // namespace playtest
