#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Engine/Core/Service.h"
#include "Engine/Navigation/NavMeshData.h"

namespace engine {

class NavMeshAgent;

/// One hold on a piece of navigation data placed by `NavMesh::Add`. Empty when nothing was placed; it stays true
/// after its removal, so ask `NavMesh::Contains` whether the piece is still there.
struct NavMeshInstance {
    std::uint32_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const NavMeshInstance&) const = default;
};

/// The walkable world: the pieces of navigation data placed in it, and the agents that walk on them.
///
/// Pieces do not join one another; an agent walks on the piece that it stands on. The same data added at the same
/// place again is the same piece, held once more. The runtime moves the agents once a frame, after the routines.
class NavMesh : public Service<NavMesh> {
public:
    /// Pieces that can be placed at once; data that is added beyond them is refused with an error.
    static constexpr int kMaxPieces = 32;
    static constexpr int kMaxPolygonsPerPiece = 1 << 14;
    /// Agents that can walk at once; the rest stand still, with a warning.
    static constexpr int kMaxAgents = 256;

    NavMesh();
    ~NavMesh();

    /// Places `data` turned about y by `rotation` (any tilt is ignored), then moved to `position`. Empty for
    /// empty or null data.
    static NavMeshInstance Add(const NavMeshDataPtr& data, Vector3 position = {}, Quaternion rotation = {});
    /// Lets go of one hold; the piece goes with the last. Harmless when repeated, and on an empty handle.
    static void Remove(NavMeshInstance instance);
    /// Takes away every piece, whoever holds it.
    static void RemoveAll();
    static bool Contains(NavMeshInstance instance);
    /// Distinct pieces placed now.
    static int PieceCount();

    /// The nearest walkable point within `maxDistance` on each axis of `position`; empty when there is none.
    static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance);

    /// Places, steers and moves the agents, and writes their placements back to their objects.
    void Update(float deltaTime);

private:
    friend class NavMeshAgent;
    struct State;

    struct AgentStatus {
        bool onMesh = false;
        bool hasPath = false;
        bool pathPending = false;
        Vector3 velocity;
    };

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    /// Hands the agent's destination, or the lack of one, to the crowd. False when it cannot walk there now.
    bool Steer(NavMeshAgent& agent);
    bool Warp(NavMeshAgent& agent, Vector3 position);
    AgentStatus Status(const NavMeshAgent& agent) const;
    float RemainingDistance(const NavMeshAgent& agent) const;

    std::unique_ptr<State> state_;
};

}  // namespace engine
