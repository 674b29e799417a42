/*
 * Passes an agent's requests to the shared `NavMesh` and keeps only the destination itself.
 * Queries go there only while the component runs; otherwise they give false, zero or a
 * straight-line distance. The destination outlives the registration that enabling and disabling
 * make and undo.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Field.h"
#include "Engine/Scene/Object.h"

namespace engine {

bool NavMeshAgent::SetDestination(Vector3 target) {
    destination_ = target;
    hasDestination_ = true;
    // `Steer` is handed only the agent, so both destination fields must be written before this
    // call.
    return IsRunning() && NavMesh::Current().Steer(*this);
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    if (IsRunning()) NavMesh::Current().Steer(*this);
}

bool NavMeshAgent::HasPath() const { return IsRunning() && NavMesh::Current().Status(*this).hasPath; }

bool NavMeshAgent::PathPending() const { return IsRunning() && NavMesh::Current().Status(*this).pathPending; }

float NavMeshAgent::RemainingDistance() const {
    if (!hasDestination_) return 0;
    // Without the system there is no path to measure: from (0, 0, 0) to (3, 0, 4) this gives 5.
    if (!IsRunning()) return Distance(Owner()->Position(), destination_);
    return NavMesh::Current().RemainingDistance(*this);
}

Vector3 NavMeshAgent::Velocity() const { return IsRunning() ? NavMesh::Current().Status(*this).velocity : Vector3{}; }

bool NavMeshAgent::IsOnNavMesh() const { return IsRunning() && NavMesh::Current().Status(*this).onMesh; }

bool NavMeshAgent::Warp(Vector3 position) { return IsRunning() && NavMesh::Current().Warp(*this, position); }

std::span<const Field> NavMeshAgent::Fields() const {
    static const Field fields[] = {
        {"speed", &NavMeshAgent::speed},
        {"angularSpeed", &NavMeshAgent::angularSpeed},
        {"acceleration", &NavMeshAgent::acceleration},
        {"stoppingDistance", &NavMeshAgent::stoppingDistance},
        {"radius", &NavMeshAgent::radius},
        {"height", &NavMeshAgent::height},
        {"isStopped", &NavMeshAgent::isStopped},
        {"updateRotation", &NavMeshAgent::updateRotation},
    };
    return fields;
}

void NavMeshAgent::OnEnable() { NavMesh::Current().Register(*this); }

void NavMeshAgent::OnDisable() {
    if (NavMesh::Exists()) NavMesh::Current().Unregister(*this);
}

void NavMeshAgent::OnDestroy() {
    // Repeats the call in `OnDisable`, so `Unregister` has to accept an agent that has already
    // left.
    if (NavMesh::Exists()) NavMesh::Current().Unregister(*this);
}

void NavMeshAgent::OnMoved() {
    // The agent's own placement must not count as a teleport, hence the `writing` test.
    if (!link_.value.writing) link_.value.moved = true;
}

}  // namespace engine
