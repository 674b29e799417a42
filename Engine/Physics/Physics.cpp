/*
 * A thin front for `Simulation`. The static members reach it through the current service, whereas
 * drawing, stepping and events use the instance they are called on. Stepping only notes events,
 * and `SendEvents` delivers them afterwards, so the two are called in that order.
 */
#include "Engine/Physics/Physics.h"

#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/Object.h"

namespace engine {

Physics::Physics() : simulation_(std::make_unique<Simulation>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `Simulation`, which the
// header only declares.
Physics::~Physics() = default;

Vector3 Physics::Gravity() { return Current().simulation_->Gravity(); }

void Physics::SetGravity(Vector3 gravity) { Current().simulation_->SetGravity(gravity); }

bool Physics::LayersCollide(int layerA, int layerB) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) throw std::out_of_range("layers run from 0 to 31");
    return Current().simulation_->LayersCollide(layerA, layerB);
}

void Physics::SetLayersCollide(int layerA, int layerB, bool collide) {
    Current().simulation_->SetLayersCollide(layerA, layerB, collide);
}

std::optional<RaycastHit> Physics::Raycast(Ray ray, float maxDistance, std::uint32_t layerMask) {
    // A longer request is shortened, not refused: 50000 becomes 10000, and anything beyond that
    // goes unreported.
    return Current().simulation_->Raycast(ray.origin, ray.direction, std::min(maxDistance, kFarthestCast), layerMask);
}

std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               std::uint32_t layerMask) {
    return Current().simulation_->SphereCastAll(origin, radius, direction, std::min(maxDistance, kFarthestCast),
                                                layerMask);
}

std::optional<Matrix> Physics::DrawnMatrix(const Object& object) const { return simulation_->DrawnMatrix(object); }

void Physics::Simulate() { simulation_->Step(); }

void Physics::SendEvents() { simulation_->SendEvents(); }

}  // namespace engine
