#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class MetaHouseManager;

/// One citizen of the city map: walks to a bought shop, earns it a coin, then rests at three spawn spots before
/// choosing a shop again.
class MetaMapBot : public MB {
public:
    /// Its own when not set.
    Ref<engine::NavMeshAgent> agent;
    Ref<MetaHouseManager> shop;
    bool visitedShop = false;
    float waitTimer = 0;
    /// Seconds of rest at each spawn spot, drawn again at each shop visit.
    float waitDuration = 10;
    bool waitingAtSpawn = false;
    /// Spawn-spot stops since the last shop visit.
    int stoppedBySpawnSpot = 0;
    /// Flat distance to the target.
    float dis = 0;
    Ref<engine::Object> targetTf;
    /// Its boolean "isWalking" follows the agent's speed.
    Ref<engine::Animator> animator;
    /// Its children are the citizen's looks; the last one is never chosen.
    Ref<engine::Object> cosmeticsParent;

    /// A distance below which a target counts as reached.
    static constexpr float kReach = 0.5f;

    void OnStart() override;
    void OnFrame() override;

    void SetShop(Ref<MetaHouseManager> next);
    void SelectNextShop();

private:
    float FlatDistance(Ref<engine::Object> to) const;
    void HeadFor(Ref<engine::Object> target);
};
