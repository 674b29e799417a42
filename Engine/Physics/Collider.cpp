/*
 * Forwards a collider's life cycle, moves and shape changes to the shared `Simulation`, which does
 * the work later from its queue.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/Object.h"

namespace engine {

Collider::Collider(const Collider& original) = default;

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(trigger_, trigger) != trigger) Reshape();
}

Ref<Rigidbody> Collider::AttachedBody() const { return IsRunning() ? Simulation::BodyAbove(*this) : nullptr; }

void Collider::Reshape() {
    // Without state there is no shape to rebuild; the new values simply wait in the fields.
    if (!state_.value) return;
    state_.value->stale = true;
    Physics::Current().simulation_->Queue(*this);
}

void Collider::OnEnable() { Physics::Current().simulation_->Add(*this); }

void Collider::OnDisable() { Physics::Current().simulation_->Remove(*this); }

void Collider::OnMoved() {
    Simulation& simulation = *Physics::Current().simulation_;
    // A body carries the colliders of its own object; only those further down can have moved against it.
    const Rigidbody* writing = simulation.Writing();
    // A collider on a child object is still queued while the body is written, since its offset
    // from the body may have changed.
    if (writing && state_.value && state_.value->compoundOf == writing && writing->Owner() == Owner()) return;
    simulation.Queue(*this);
}

}  // namespace engine
