#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Walks its object over the navigation data to a destination, round what was baked as an obstacle and round the
/// other agents, turning it to face the way it goes. The settings below are read every frame.
///
/// An agent with no data under it stands still and warns once. Moving its object, or an ancestor, teleports it; it
/// keeps its destination through that, through `Warp`, through being disabled and through data coming and going.
class NavMeshAgent final : public Component {
public:
    /// Metres per second.
    float speed = 3.5f;
    /// Degrees per second.
    float angularSpeed = 120;
    /// Metres per second squared, both to speed up and to slow down.
    float acceleration = 8;
    /// It halts once the path left is no longer than this.
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    /// Halts without forgetting the destination or the path.
    bool isStopped = false;
    /// Whether it turns its object; the turn is about y only.
    bool updateRotation = true;

    /// Walks to the walkable point nearest to `target`. False when that cannot start now, because the agent stands
    /// on no data or no data lies near `target`; the destination is kept all the same and tried again whenever
    /// data is added.
    bool SetDestination(Vector3 target);
    /// As last set; meaningless without `HasDestination`.
    Vector3 Destination() const { return destination_; }
    bool HasDestination() const { return hasDestination_; }
    /// Forgets the destination; the agent slows down and stands.
    void ResetPath();

    /// A path to the destination has been found. It stays after arrival, until `ResetPath`.
    bool HasPath() const;
    /// The destination has been asked for and its path is still being searched.
    bool PathPending() const;
    /// Along the path; in a straight line while there is no path yet, and 0 without a destination.
    float RemainingDistance() const;
    /// Metres per second, as it moved in the last frame.
    Vector3 Velocity() const;
    bool IsOnNavMesh() const;
    /// Moves the agent and its object to the walkable point nearest to `position`. False, moving nothing, when
    /// there is none near.
    bool Warp(Vector3 position);

    std::span<const Field> Fields() const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;

private:
    friend class NavMesh;

    /// What the navigation system keeps for a running agent.
    struct Link {
        /// In the system's list of agents, and in its crowd; -1 when not there.
        int listIndex = -1;
        int crowdIndex = -1;
        /// Where the agent last put its object, in world space.
        Vector3 placed;
        /// Someone else may have moved the object since.
        bool moved = false;
        /// The agent is writing its own placement.
        bool writing = false;
        bool warned = false;
    };

    Vector3 destination_;
    bool hasDestination_ = false;
    Transient<Link> link_;
};

}  // namespace engine
