#include "Engine/Navigation/NavMesh.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Scene/Object.h"

namespace engine {

namespace {

// Every piece lies in one cell of the library's tile grid, each on its own layer: pieces are placed at any
// position and turn, so they could not be cut to a grid without baking them again.
constexpr float kWorldReach = 1e6f;
// The crowd looks for data under an agent twice this far across and one and a half times up and down; an agent
// farther off stands where it is.
constexpr float kMaxAgentRadius = 1;
// How far a destination may lie from the data on each axis and still be walked to.
constexpr float kDestinationReach[3] = {4, 4, 4};
constexpr int kSearchNodes = 2048;
// Closer than this, two placements are one.
constexpr float kSamePosition = 1e-3f;
constexpr float kSameYaw = 1e-2f;
// Slower than this, an agent keeps its heading.
constexpr float kTurningSpeed = 0.1f;

struct NavMeshFreer {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
    void operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }
    void operator()(dtCrowd* crowd) const { dtFreeCrowd(crowd); }
};

Vector3 FromDetour(const float* v) { return {v[0], v[1], v[2]}; }
std::array<float, 3> ToDetour(Vector3 v) { return {v.x, v.y, v.z}; }

/// The turn about y in degrees, positive from +z towards +x.
float YawOf(Quaternion rotation) {
    Vector3 forward = rotation * kForward;
    if (forward.x * forward.x + forward.z * forward.z < 1e-8f) forward = rotation * -kUp;
    return Degrees(std::atan2(forward.x, forward.z));
}

float YawDifference(float a, float b) {
    const float difference = std::fmod(std::fabs(a - b), 360.0f);
    return std::min(difference, 360 - difference);
}

void Move(float* vertex, Quaternion turn, Vector3 offset) {
    const Vector3 placed = turn * FromDetour(vertex) + offset;
    vertex[0] = placed.x;
    vertex[1] = placed.y;
    vertex[2] = placed.z;
}

bool IsPending(const dtCrowdAgent& crowdAgent) {
    return crowdAgent.targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           crowdAgent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           crowdAgent.targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

struct NavMesh::State {
    struct Piece {
        NavMeshDataPtr data;
        Vector3 position;
        float yaw = 0;
        /// The placed copy of the data's tile; the library reads it in place.
        std::vector<unsigned char> tile;
        dtTileRef ref = 0;
        int holds = 0;
    };

    std::unique_ptr<dtNavMesh, NavMeshFreer> mesh{dtAllocNavMesh()};
    std::unique_ptr<dtNavMeshQuery, NavMeshFreer> query{dtAllocNavMeshQuery()};
    std::unique_ptr<dtCrowd, NavMeshFreer> crowd{dtAllocCrowd()};
    dtQueryFilter filter;

    std::vector<std::unique_ptr<Piece>> pieces;
    /// Each hold that `Add` handed out, by its id.
    std::map<std::uint32_t, Piece*> holds;
    std::uint32_t lastId = 0;
    /// Rises whenever a piece comes or goes.
    std::uint64_t version = 0;
    std::uint64_t seenVersion = 0;

    /// Running agents, in the order in which they began to run.
    std::vector<NavMeshAgent*> agents;
    bool warnedFull = false;

    NavMeshInstance Hold(Piece& piece) {
        ++piece.holds;
        holds.emplace(++lastId, &piece);
        return {lastId};
    }

    void Drop(Piece& piece) {
        mesh->removeTile(piece.ref, nullptr, nullptr);
        std::erase_if(pieces, [&](const std::unique_ptr<Piece>& entry) { return entry.get() == &piece; });
        ++version;
    }

    const dtCrowdAgent* CrowdAgent(const NavMeshAgent& agent) const {
        const int index = agent.link_.value.crowdIndex;
        return index < 0 ? nullptr : crowd->getAgent(index);
    }

    bool OnMesh(const NavMeshAgent& agent) const {
        const dtCrowdAgent* crowdAgent = CrowdAgent(agent);
        return crowdAgent && crowdAgent->state != DT_CROWDAGENT_STATE_INVALID;
    }

    dtCrowdAgentParams Params(NavMeshAgent& agent, bool halted) const {
        dtCrowdAgentParams params{};
        params.radius = std::max(agent.radius, 0.0f);
        params.height = std::max(agent.height, 0.01f);
        params.maxAcceleration = std::max(agent.acceleration, 0.0f);
        params.maxSpeed = halted ? 0 : std::max(agent.speed, 0.0f);
        params.collisionQueryRange = std::max(params.radius * 12, 1.0f);
        params.pathOptimizationRange = std::max(params.radius * 30, 5.0f);
        params.separationWeight = 2;
        params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                             DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
        params.userData = &agent;
        return params;
    }

    /// Puts the agent into the crowd afresh at `position`, drawn onto the data when it is near, and sends it on
    /// to its destination.
    void Place(NavMeshAgent& agent, Vector3 position) {
        NavMeshAgent::Link& link = agent.link_.value;
        if (link.crowdIndex >= 0) crowd->removeAgent(link.crowdIndex);
        const dtCrowdAgentParams params = Params(agent, agent.isStopped);
        link.crowdIndex = crowd->addAgent(ToDetour(position).data(), &params);
        if (link.crowdIndex < 0) {
            if (!std::exchange(warnedFull, true)) {
                Log::Warning("More than ", kMaxAgents, " navigation agents; the rest stand still");
            }
            return;
        }
        Request(agent);
    }

    /// Hands the agent's destination to the crowd. False when it cannot walk there now.
    bool Request(NavMeshAgent& agent) {
        if (!OnMesh(agent)) return false;
        const int index = agent.link_.value.crowdIndex;
        if (!agent.hasDestination_) {
            crowd->resetMoveTarget(index);
            return true;
        }
        dtPolyRef ref = 0;
        float nearest[3];
        query->findNearestPoly(ToDetour(agent.destination_).data(), kDestinationReach, &filter, &ref, nearest);
        if (!ref) {
            crowd->resetMoveTarget(index);
            return false;
        }
        return crowd->requestMoveTarget(index, ref, nearest);
    }

    /// Writes the crowd's placement of the agent to its object, turning it toward where it goes.
    void Write(NavMeshAgent& agent, float deltaTime) {
        const dtCrowdAgent* crowdAgent = CrowdAgent(agent);
        if (!crowdAgent) return;
        NavMeshAgent::Link& link = agent.link_.value;
        Object& object = *agent.Owner();
        link.writing = true;
        const Vector3 position = FromDetour(crowdAgent->npos);
        if (Distance(position, link.placed) > 1e-5f) object.SetPosition(position);
        const Vector3 velocity = FromDetour(crowdAgent->vel);
        if (agent.updateRotation && std::hypot(velocity.x, velocity.z) > kTurningSpeed) {
            const Quaternion heading = Quaternion::Look({velocity.x, 0, velocity.z});
            const Quaternion now = object.Rotation();
            object.SetRotation(RotateTowards(now, heading, std::max(agent.angularSpeed, 0.0f) * deltaTime));
        }
        // Reading the placement again is what lets the next move by anyone else be noticed.
        link.placed = object.Position();
        link.writing = false;
        link.moved = false;
    }

    float Remaining(const NavMeshAgent& agent) const {
        if (!agent.hasDestination_) return 0;
        const dtCrowdAgent* crowdAgent = CrowdAgent(agent);
        if (!crowdAgent || crowdAgent->targetState != DT_CROWDAGENT_TARGET_VALID) {
            return Distance(agent.Owner()->Position(), agent.destination_);
        }
        Vector3 from = FromDetour(crowdAgent->npos);
        const int cornerCount = crowdAgent->ncorners;
        if (cornerCount > 0 && (crowdAgent->cornerFlags[cornerCount - 1] & DT_STRAIGHTPATH_END)) {
            float length = 0;
            for (int i = 0; i < cornerCount; ++i) {
                const Vector3 corner = FromDetour(&crowdAgent->cornerVerts[i * 3]);
                length += Distance(from, corner);
                from = corner;
            }
            return length;
        }
        // The few corners that the crowd looks ahead to do not reach the end: walk the whole corridor.
        const dtPathCorridor& corridor = crowdAgent->corridor;
        std::vector<float> corners(static_cast<std::size_t>(corridor.getPathCount() + 1) * 3);
        int count = 0;
        query->findStraightPath(crowdAgent->npos, corridor.getTarget(), corridor.getPath(), corridor.getPathCount(),
                                corners.data(), nullptr, nullptr, &count, corridor.getPathCount() + 1);
        float length = 0;
        for (int i = 0; i < count; ++i) {
            const Vector3 corner = FromDetour(&corners[static_cast<std::size_t>(i) * 3]);
            length += Distance(from, corner);
            from = corner;
        }
        return length;
    }
};

NavMesh::NavMesh() : state_(std::make_unique<State>()) {
    State& s = *state_;
    dtNavMeshParams params{};
    params.orig[0] = -kWorldReach;
    params.orig[2] = -kWorldReach;
    params.tileWidth = 2 * kWorldReach;
    params.tileHeight = 2 * kWorldReach;
    params.maxTiles = kMaxPieces;
    params.maxPolys = kMaxPolygonsPerPiece;
    if (!s.mesh || dtStatusFailed(s.mesh->init(&params)) || !s.query ||
        dtStatusFailed(s.query->init(s.mesh.get(), kSearchNodes)) || !s.crowd ||
        !s.crowd->init(kMaxAgents, kMaxAgentRadius, s.mesh.get())) {
        throw std::runtime_error("the navigation system could not be set up");
    }
    dtObstacleAvoidanceParams avoidance{};
    avoidance.velBias = 0.5f;
    avoidance.weightDesVel = 2;
    avoidance.weightCurVel = 0.75f;
    avoidance.weightSide = 0.75f;
    avoidance.weightToi = 2.5f;
    avoidance.horizTime = 2.5f;
    avoidance.gridSize = 33;
    avoidance.adaptiveDivs = 7;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    s.crowd->setObstacleAvoidanceParams(0, &avoidance);
}

NavMesh::~NavMesh() {
    // The agents outlive the system only when the runtime is torn down; they must not reach back into it.
    for (NavMeshAgent* agent : state_->agents) agent->link_.value = {};
}

NavMeshInstance NavMesh::Add(const NavMeshDataPtr& data, Vector3 position, Quaternion rotation) {
    if (!data || data->IsEmpty()) return {};
    State& s = *Current().state_;
    const float yaw = YawOf(rotation);
    for (const auto& piece : s.pieces) {
        if (piece->data == data && Distance(piece->position, position) < kSamePosition &&
            YawDifference(piece->yaw, yaw) < kSameYaw) {
            return s.Hold(*piece);
        }
    }
    if (static_cast<int>(s.pieces.size()) >= kMaxPieces) {
        Log::Error("Navigation data was not added: ", kMaxPieces, " pieces are placed already");
        return {};
    }

    auto piece = std::make_unique<State::Piece>();
    piece->data = data;
    piece->position = position;
    piece->yaw = yaw;
    piece->tile = data->tile_;
    // Each piece takes the lowest layer of the one grid cell that no other piece uses.
    int layer = 0;
    while (s.mesh->getTileRefAt(0, 0, layer)) ++layer;
    auto& header = *reinterpret_cast<dtMeshHeader*>(piece->tile.data());
    header.x = 0;
    header.y = 0;
    header.layer = layer;
    if (dtStatusFailed(s.mesh->addTile(piece->tile.data(), static_cast<int>(piece->tile.size()), 0, 0, &piece->ref))) {
        Log::Error("Navigation data was not added: its tile was refused");
        return {};
    }

    // The tile's memory is the piece's own, handed to the library only to read.
    const dtMeshTile& tile = *s.mesh->getTileByRef(piece->ref);
    const Quaternion turn = Quaternion::AngleAxis(yaw, kUp);
    Bounds bounds;
    for (int i = 0; i < header.vertCount; ++i) {
        Move(&tile.verts[i * 3], turn, position);
        bounds.Include(FromDetour(&tile.verts[i * 3]));
    }
    for (int i = 0; i < header.detailVertCount; ++i) {
        Move(&tile.detailVerts[i * 3], turn, position);
        bounds.Include(FromDetour(&tile.detailVerts[i * 3]));
    }
    std::ranges::copy(ToDetour(bounds.min), header.bmin);
    std::ranges::copy(ToDetour(bounds.max), header.bmax);

    State::Piece& placed = *piece;
    s.pieces.push_back(std::move(piece));
    ++s.version;
    if (std::max({-bounds.min.x, -bounds.min.z, bounds.max.x, bounds.max.z}) >= kWorldReach) {
        s.Drop(placed);
        Log::Error("Navigation data was not added: it lies too far from the origin");
        return {};
    }
    return s.Hold(placed);
}

void NavMesh::Remove(NavMeshInstance instance) {
    State& s = *Current().state_;
    const auto hold = s.holds.find(instance.id);
    if (hold == s.holds.end()) return;
    State::Piece& piece = *hold->second;
    s.holds.erase(hold);
    if (--piece.holds == 0) s.Drop(piece);
}

void NavMesh::RemoveAll() {
    State& s = *Current().state_;
    s.holds.clear();
    while (!s.pieces.empty()) s.Drop(*s.pieces.back());
}

bool NavMesh::Contains(NavMeshInstance instance) { return Current().state_->holds.contains(instance.id); }

int NavMesh::PieceCount() { return static_cast<int>(Current().state_->pieces.size()); }

std::optional<Vector3> NavMesh::SamplePosition(Vector3 position, float maxDistance) {
    const State& s = *Current().state_;
    const float reach[3] = {maxDistance, maxDistance, maxDistance};
    dtPolyRef ref = 0;
    float nearest[3];
    s.query->findNearestPoly(ToDetour(position).data(), reach, &s.filter, &ref, nearest);
    if (!ref) return std::nullopt;
    return FromDetour(nearest);
}

void NavMesh::Update(float deltaTime) {
    State& s = *state_;
    // A snapshot: no agent code runs below, but placing one may warn, and a log listener may do anything.
    const std::vector<NavMeshAgent*> agents = s.agents;

    for (NavMeshAgent* agent : agents) {
        NavMeshAgent::Link& link = agent->link_.value;
        if (!std::exchange(link.moved, false)) continue;
        const Vector3 position = agent->Owner()->Position();
        if (Distance(position, link.placed) > kSamePosition) s.Place(*agent, position);
        link.placed = position;
    }

    if (s.seenVersion != s.version) {
        s.seenVersion = s.version;
        for (NavMeshAgent* agent : agents) {
            const dtCrowdAgent* crowdAgent = s.CrowdAgent(*agent);
            if (!s.OnMesh(*agent)) {
                s.Place(*agent, agent->Owner()->Position());
            } else if (agent->hasDestination_ && (crowdAgent->targetState == DT_CROWDAGENT_TARGET_NONE ||
                                                  crowdAgent->targetState == DT_CROWDAGENT_TARGET_FAILED)) {
                s.Request(*agent);
            }
        }
    }

    for (NavMeshAgent* agent : agents) {
        const int index = agent->link_.value.crowdIndex;
        if (index < 0) continue;
        // Braking starts early enough to come to rest at the stopping distance.
        const float speed = Length(Status(*agent).velocity);
        const float braking = speed * speed / (2 * std::max(agent->acceleration, 0.01f));
        const bool arrived = agent->stoppingDistance > 0 && Status(*agent).hasPath &&
                             s.Remaining(*agent) <= agent->stoppingDistance + braking;
        const dtCrowdAgentParams params = s.Params(*agent, agent->isStopped || arrived);
        s.crowd->updateAgentParameters(index, &params);
    }

    if (deltaTime > 0) s.crowd->update(deltaTime, nullptr);

    for (NavMeshAgent* agent : agents) {
        s.Write(*agent, deltaTime);
        NavMeshAgent::Link& link = agent->link_.value;
        if (!s.OnMesh(*agent) && !std::exchange(link.warned, true)) {
            Log::Warning(ToText(agent->Owner()), " has no navigation data under it and stands still");
        }
    }
}

void NavMesh::Register(NavMeshAgent& agent) {
    State& s = *state_;
    NavMeshAgent::Link& link = agent.link_.value;
    if (link.listIndex >= 0) return;
    link.listIndex = static_cast<int>(s.agents.size());
    s.agents.push_back(&agent);
    link.placed = agent.Owner()->Position();
    link.moved = false;
    s.Place(agent, link.placed);
}

void NavMesh::Unregister(NavMeshAgent& agent) {
    State& s = *state_;
    NavMeshAgent::Link& link = agent.link_.value;
    if (link.listIndex < 0) return;
    if (link.crowdIndex >= 0) s.crowd->removeAgent(link.crowdIndex);
    s.agents.erase(s.agents.begin() + link.listIndex);
    for (auto i = static_cast<std::size_t>(link.listIndex); i < s.agents.size(); ++i) {
        s.agents[i]->link_.value.listIndex = static_cast<int>(i);
    }
    link.listIndex = -1;
    link.crowdIndex = -1;
}

bool NavMesh::Steer(NavMeshAgent& agent) {
    if (agent.link_.value.listIndex < 0) return false;
    return state_->Request(agent);
}

bool NavMesh::Warp(NavMeshAgent& agent, Vector3 position) {
    State& s = *state_;
    if (agent.link_.value.listIndex < 0) return false;
    dtPolyRef ref = 0;
    float nearest[3];
    s.query->findNearestPoly(ToDetour(position).data(), s.crowd->getQueryHalfExtents(), &s.filter, &ref, nearest);
    if (!ref) return false;
    s.Place(agent, FromDetour(nearest));
    s.Write(agent, 0);
    return true;
}

NavMesh::AgentStatus NavMesh::Status(const NavMeshAgent& agent) const {
    const State& s = *state_;
    const dtCrowdAgent* crowdAgent = s.CrowdAgent(agent);
    if (!s.OnMesh(agent)) return {};
    return {.onMesh = true,
            .hasPath = crowdAgent->targetState == DT_CROWDAGENT_TARGET_VALID,
            .pathPending = IsPending(*crowdAgent),
            .velocity = FromDetour(crowdAgent->vel)};
}

float NavMesh::RemainingDistance(const NavMeshAgent& agent) const { return state_->Remaining(agent); }

}  // namespace engine
