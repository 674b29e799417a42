/*
 * Keeps a body's settings in its own fields and mirrors them into the Bullet body whenever
 * simulation state exists. Without state, setters only store and velocity getters return what was
 * stored. With state, velocities are read from Bullet, while changes to mass, gravity, kinematic
 * mode or constraints go through `Refresh`.
 */
#include "Engine/Physics/Rigidbody.h"

#include <stdexcept>

#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Simulation.h"

namespace engine {
namespace {

/// Zeroes the parts of `v` whose axes `frozen` names, from the first of three bits.
Vector3 Unfrozen(Vector3 v, Freeze frozen, Freeze firstAxis) {
    const auto first = static_cast<std::uint8_t>(firstAxis);
    for (int axis = 0; axis < 3; ++axis) {
        // Relies on the x, y and z flags being neighbouring bits in that order: if `firstAxis`
        // were 8, this would test 8, 16 and 32.
        if (Has(frozen, static_cast<Freeze>(first << axis))) v[axis] = 0;
    }
    return v;
}

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace

Rigidbody::Rigidbody(const Rigidbody& original) = default;

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
    // Written as a negation so that NaN is refused along with zero and negative mass.
    if (!(mass > 0)) throw std::invalid_argument("a body's mass must be positive");
    mass_ = mass;
    if (state_.value) Physics::Current().simulation_->Refresh(*this);
}

Vector3 Rigidbody::Velocity() const {
    if (!state_.value) return velocity_;
    const btVector3& v = state_.value->body->getLinearVelocity();
    return {v.x(), v.y(), v.z()};
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity_ = Unfrozen(velocity, constraints_, Freeze::PositionX);
    if (!state_.value) return;
    btRigidBody& body = *state_.value->body;
    body.setLinearVelocity(ToBullet(velocity_));
    // Bullet does not wake a sleeping body when its velocity is set. A zero velocity needs no
    // waking, so a resting body may stay asleep.
    if (velocity_ != Vector3{}) body.activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    if (!state_.value) return angularVelocity_;
    const btVector3& v = state_.value->body->getAngularVelocity();
    return Vector3{v.x(), v.y(), v.z()} * Degrees(1);
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    angularVelocity_ = Unfrozen(velocity, constraints_, Freeze::RotationX);
    if (!state_.value) return;
    btRigidBody& body = *state_.value->body;
    // Bullet works in radians per second and this class in degrees: 180 goes in as about 3.14, and
    // the getter turns it back.
    body.setAngularVelocity(ToBullet(angularVelocity_ * Radians(1)));
    if (angularVelocity_ != Vector3{}) body.activate(true);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (std::exchange(useGravity_, useGravity) == useGravity) return;
    if (state_.value) Physics::Current().simulation_->Refresh(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (std::exchange(kinematic_, kinematic) == kinematic) return;
    if (state_.value) Physics::Current().simulation_->Refresh(*this);
}

void Rigidbody::SetConstraints(Freeze constraints) {
    if (std::exchange(constraints_, constraints) == constraints) return;
    if (state_.value) Physics::Current().simulation_->Refresh(*this);
}

void Rigidbody::MovePosition(Vector3 position) {
    // Nothing moves yet; a second call before the move is carried out replaces the first target.
    pendingMove_ = position;
    if (state_.value) Physics::Current().simulation_->QueueMove(*this);
}

void Rigidbody::OnEnable() { Physics::Current().simulation_->Add(*this); }

void Rigidbody::OnDisable() { Physics::Current().simulation_->Remove(*this); }

void Rigidbody::OnMoved() {
    Simulation& simulation = *Physics::Current().simulation_;
    // The simulation's own write-back also arrives here, and queueing it would pass a simulated
    // move off as an outside one.
    if (simulation.Writing() != this) simulation.Queue(*this);
}

}  // namespace engine
