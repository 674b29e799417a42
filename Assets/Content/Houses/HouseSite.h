#pragma once

#include "Engine/Scene/Object.h"

namespace content {

/// The house object that the house manager copies once per house: child 0 the empty model holder that the house
/// fills from its model's templates, child 1 the build zone marked on the ground in front of it. The origin stands
/// 0.4 above the ground, where the foundation's top is.
class HouseSite {
public:
    static constexpr float kFloorHeight = 0.4f;
    /// Depth of the zone, in front of the house, and how far its middle lies behind the house's origin: it reaches
    /// the house's front but stops short of the machines' output zones before the houses.
    static constexpr float kZoneDepth = 3.8f;
    static constexpr float kZoneOffset = 1.15f;

    static void Build(engine::Ref<engine::Object> root);
    /// The zone alone: a trigger tagged "House" with its marking (frame at (0, 0), icon at (0, 1), strip at (0, 2))
    /// and the row of material counters at child 1.
    static void Zone(engine::Ref<engine::Object> zone);
};

}  // namespace content
