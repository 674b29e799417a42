#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Service.h"
#include "Engine/Physics/RaycastHit.h"

namespace engine {

class Object;
class Simulation;

/// The rigid-body world: bodies, colliders, trigger and contact events, and casts. The runtime owns it and steps it at
/// the fixed physics rate; scripts use the static members.
///
/// Layers are those of `Object::Layer`; a layer mask has bit n set for layer n.
class Physics : public Service<Physics> {
public:
    static constexpr std::uint32_t kAllLayers = ~0u;
    /// Casts reach no further than this, so that their distances keep their precision.
    static constexpr float kFarthestCast = 10000;

    Physics();
    ~Physics();

    /// World units per second squared; (0, −9.81, 0) at first.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    /// Whether colliders on the two layers meet at all, for contacts and trigger events alike. Every pair does at
    /// first. Casts go by their own layer mask instead.
    static bool LayersCollide(int layerA, int layerB);
    static void SetLayersCollide(int layerA, int layerB, bool collide);

    /// The nearest collider along the ray, triggers included, skipping any that the ray starts inside. A zero
    /// direction hits nothing.
    static std::optional<RaycastHit> Raycast(Ray ray, float maxDistance = kFarthestCast,
                                             std::uint32_t layerMask = kAllLayers);
    /// Every collider that a sphere meets on its way, nearest first, each once; those that it overlaps where it
    /// starts come first, at distance 0.
    static std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction,
                                                 float maxDistance = kFarthestCast,
                                                 std::uint32_t layerMask = kAllLayers);

    /// Where to draw an object that a simulated body carries, itself or through an ancestor: its world matrix moved
    /// back between the last two physics steps by `Time::PhysicsBlend()`, so that motion at the fixed rate looks
    /// smooth at any frame rate. Empty for everything else, and for a body that was placed by its transform since
    /// the last step; draw those at their world matrix.
    std::optional<Matrix> DrawnMatrix(const Object& object) const;

    /// One physics step: brings the moved transforms in, simulates 0.02 s, writes the moved bodies back, and notes
    /// the trigger and contact events.
    void Simulate();
    /// Sends the events that the last step noted: leaving first, then entering, then staying. Handlers may destroy or
    /// hide anything; a collider that is no longer running hears and causes nothing more.
    void SendEvents();

private:
    friend class Collider;
    friend class Rigidbody;

    std::unique_ptr<Simulation> simulation_;
};

}  // namespace engine
