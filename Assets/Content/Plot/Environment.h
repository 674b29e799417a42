#pragma once

#include "Engine/Scene/Object.h"

namespace content {

/// The plot around the houses and machines: grass, roads, fences, trees, the boundary and the town behind.
///
/// The environment's root holds, in order: the background ground (its child 0 the scaled tile), the part that moves
/// on to the next plot, and the background buildings' holder. The moving part holds the rear and front roads (child 0
/// the hidden piece that lengthens them when the plot widens, child 1 their strip), the plot's ground (its child 0
/// the scaled tile), the left and right roads (child 1 holds their segments), the left, right and rear fences (the
/// side fences hold their segments; the rear fence's child 0 is the hidden panels that lengthen it, child 1 its run),
/// the boundary colliders (four walls) and the trees.
class Environment {
public:
    static constexpr int kBackground = 0;
    static constexpr int kMovable = 1;
    static constexpr int kBuildings = 2;

    static constexpr int kRearRoad = 0;
    static constexpr int kFrontRoad = 1;
    static constexpr int kGround = 2;
    static constexpr int kLeftRoad = 3;
    static constexpr int kRightRoad = 4;
    static constexpr int kLeftFence = 5;
    static constexpr int kRightFence = 6;
    static constexpr int kRearFence = 7;
    static constexpr int kColliders = 8;
    static constexpr int kTrees = 9;

    /// Road segments are this long, and fence segments this far apart.
    static constexpr float kRoadSegment = 6;
    static constexpr float kFenceSegment = 4.5f;
    static constexpr float kSideRoadX = 17.5f;
    static constexpr float kRoadWidth = 4;

    static constexpr const char* kFencePath = "Env/Fence";
    static constexpr const char* kRoadPath = "Env/Road";
    static constexpr const char* kRoadTurnPath = "Env/RoadTurn";
    static constexpr const char* kBuildingPath = "Env/Building";
    static constexpr const char* kTreePath = "Env/Tree";
    static constexpr const char* kBorderPath = "Gr";

    static void Build(engine::Ref<engine::Object> root);

    static void Fence(engine::Ref<engine::Object> root);
    static void Road(engine::Ref<engine::Object> root);
    static void RoadTurn(engine::Ref<engine::Object> root);
    static void Tree(engine::Ref<engine::Object> root);
    /// A strip of grass beyond the plot's side with a hedge: child 0 on the left, child 1 on the right.
    static void Border(engine::Ref<engine::Object> root);

    static void Register();
};

}  // namespace content
