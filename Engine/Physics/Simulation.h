#pragma once

// The Bullet side of the physics system. Only the sources of this folder include it.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "Engine/Core/Matrix.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/RaycastHit.h"

namespace engine {

class Collider;
class Object;
class Rigidbody;

/// What a Bullet collision object stands for: one body, or one collider of its own.
struct Node {
    /// The body itself, or the body that a trigger of its own belongs to.
    Rigidbody* body = nullptr;
    /// Empty for a body, whose colliders are the children of its compound shape.
    Collider* collider = nullptr;
    int layer = 0;
    bool trigger = false;
    bool dynamic = false;
};

struct ColliderState {
    explicit ColliderState(Collider& owner) : owner(owner) {}

    Collider& owner;
    Node node;
    std::unique_ptr<btCollisionShape> shape;
    /// For a static mesh: its triangles, under the scaled shape above.
    std::vector<btVector3> vertices;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::unique_ptr<btBvhTriangleMeshShape> mesh;
    /// Its own collision object, for a static collider or a trigger.
    std::unique_ptr<btCollisionObject> object;
    /// The body whose compound shape holds `shape`.
    Rigidbody* compoundOf = nullptr;
    Vector3 builtScale;
    /// Built as exact triangles, which only a static collider may be.
    bool builtStatic = false;
    bool inWorld = false;
    bool queued = false;
    bool stale = true;
};

struct BodyState final : btMotionState {
    BodyState(Rigidbody& owner, class Simulation& simulation) : owner(owner), simulation(simulation) {}

    void getWorldTransform(btTransform& transform) const override { transform = pose; }
    void setWorldTransform(const btTransform& transform) override;

    Rigidbody& owner;
    Simulation& simulation;
    Node node;
    btCompoundShape compound;
    btEmptyShape empty;
    std::unique_ptr<btRigidBody> body;
    btTransform pose = btTransform::getIdentity();

    /// The placements after the last two steps, for drawing between them.
    Vector3 previousPosition, currentPosition;
    Quaternion previousRotation, currentRotation;
    bool interpolating = false;
    /// Moved by its transform since the last step.
    bool teleported = false;
    bool queued = false;
    bool movedThisStep = false;
};

/// Mirrors the scene's bodies and colliders into a Bullet world. Scene changes arrive as notes (`Queue`) and are
/// brought in before each step and cast, so that only what moved costs anything.
class Simulation {
public:
    /// The nearest running body on the collider's object or above it.
    static Rigidbody* BodyAbove(const Collider& collider);
    /// The same as of the collider's last placement, without a search.
    static Rigidbody* BodyOf(const Collider& collider);

    Simulation();
    ~Simulation();

    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Queue(Rigidbody& body);
    void Queue(Collider& collider);
    /// A `MovePosition` waits for the next step.
    void QueueMove(Rigidbody& body) { moves_.emplace_back(&body); }
    /// Mass, gravity, kinematic flag or constraints changed.
    void Refresh(Rigidbody& body);
    /// The body being written back from the simulation, whose own move notices are no teleports.
    const Rigidbody* Writing() const { return writing_; }

    void Sync();
    void Step();
    void SendEvents();

    Vector3 Gravity() const { return gravity_; }
    void SetGravity(Vector3 gravity);
    bool LayersCollide(int a, int b) const { return (layers_[a] >> b) & 1; }
    void SetLayersCollide(int a, int b, bool collide);

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance, std::uint32_t mask);
    std::vector<RaycastHit> SphereCastAll(Vector3 origin, float radius, Vector3 direction, float distance,
                                          std::uint32_t mask);
    std::optional<Matrix> DrawnMatrix(const Object& object) const;

    void NoteMoved(BodyState& state);
    /// Which collider of `object` a contact or hit belongs to; `index` is a child of a body's compound shape.
    static Collider* ColliderOf(const btCollisionObject* object, int index);
    static Collider* ColliderOf(const btCollisionObjectWrapper* wrapper);

private:
    /// Two colliders that touch, at least one a trigger or both solid.
    struct Pair {
        Ref<Collider> a, b;
        bool contact = false;
        /// For a contact: a point where they touch, and the normal out of `b`.
        Vector3 point, normal;
    };
    struct PairKey {
        const Collider* a;
        const Collider* b;
        bool operator==(const PairKey&) const = default;
    };
    struct PairHash {
        std::size_t operator()(const PairKey& key) const {
            return std::hash<const void*>()(key.a) * 31 + std::hash<const void*>()(key.b);
        }
    };
    struct Filter final : btOverlapFilterCallback {
        explicit Filter(const Simulation& simulation) : simulation(simulation) {}
        bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
        const Simulation& simulation;
    };
    enum class Event { Enter, Stay, Exit };
    struct Note {
        Event event;
        Pair pair;
    };

    void SyncBody(Rigidbody& body);
    void SyncCollider(Collider& collider);
    void BuildShape(ColliderState& state, Vector3 scale, bool exact);
    void Detach(ColliderState& state);
    void Rebuild(BodyState& state);
    void AddObject(ColliderState& state);
    void RemoveObject(ColliderState& state);
    void Readd(btCollisionObject& object);
    void WakeTouching(const btCollisionObject& object);
    void WriteBack();
    void ApplyMoves();
    void Interpolate(BodyState& state);
    void GatherTouches();
    void Forget(const Collider& collider);

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    Filter filter_{*this};

    Vector3 gravity_{0, -9.81f, 0};
    std::array<std::uint32_t, 32> layers_;

    std::vector<Ref<Rigidbody>> queuedBodies_;
    std::vector<Ref<Collider>> queuedColliders_;
    std::vector<Ref<Rigidbody>> moves_;
    std::vector<BodyState*> moved_;
    std::vector<BodyState*> interpolating_;
    std::unordered_map<const Object*, BodyState*> drawn_;
    const Rigidbody* writing_ = nullptr;

    /// The overlaps and contacts as of the last step, in the order found.
    std::vector<Pair> touching_;
    std::unordered_set<PairKey, PairHash> touchingKeys_;
    std::vector<Note> notes_;
};

}  // namespace engine
