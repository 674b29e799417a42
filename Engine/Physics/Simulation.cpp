/*
 * Keeps a Bullet world in step with the scene's bodies and colliders, advances it, writes the
 * motion back and reports touches. Teleported bodies and changed colliders wait in queues until
 * `Sync`, which steps and queries call first, so Bullet sees the scene as it stands. `Step` then
 * applies pending moves, lets Bullet advance once, has `WriteBack` place the objects and
 * `GatherTouches` compare contacts with those of the step before. That comparison leaves notes,
 * which `SendEvents` hands to the components later. The way back from Bullet to a component runs
 * through user pointers: a `Node` on each object and a `ColliderState` on each shape.
 */
#include "Engine/Physics/Simulation.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collision.h"
#include "Engine/Physics/MeshCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Object.h"

namespace engine {
namespace {

btVector3 ToBullet(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
Quaternion FromBullet(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
btTransform Pose(Vector3 position, Quaternion rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Vector3 Absolute(Vector3 v) { return {std::abs(v.x), std::abs(v.y), std::abs(v.z)}; }

// Null for an object that was given no user pointer, such as the probe in `SphereCastAll`, so
// callers check the result.
const Node* NodeOf(const btCollisionObject* object) { return static_cast<const Node*>(object->getUserPointer()); }

/// How far apart two solid shapes may hover and still count as touching.
constexpr float kContactSlop = 0.01f;

// The layer must lie between 0 and 31, the width of the mask. With mask 0b101, layer 2 passes and
// layer 1 does not.
bool InMask(std::uint32_t mask, int layer) { return (mask >> layer) & 1; }

/// Layer masks can only be told for colliders of their own; a body's children are sorted out per hit.
bool MayHit(const btBroadphaseProxy* proxy, std::uint32_t mask) {
    const Node* node = NodeOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return node && (!node->collider || InMask(mask, node->layer));
}

// The offset of the shape in its object's own space. Box and sphere shapes are built around their
// origin, so the offset goes into the pose; mesh vertices carry theirs already.
Vector3 ShapeCenter(const Collider& collider) {
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) return box->Center();
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) return sphere->Center();
    return {};
}

// Keeps the nearest hit that the mask lets through.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    explicit RayCallback(std::uint32_t mask) : mask(mask) {
        // A closed mesh is then unseen from inside, as the solid shapes are.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, mask); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override;

    std::uint32_t mask;
    Collider* collider = nullptr;
    btVector3 normal;
};

// Collects the colliders that the probe overlaps, each once, with the first point reported for it.
struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject& probe, std::uint32_t mask) : probe(probe), mask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, mask); }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrapper0, int, int index0,
                             const btCollisionObjectWrapper* wrapper1, int, int index1) override {
        // Bullet also reports points where the shapes are merely close; a positive distance is a
        // gap, not an overlap.
        if (point.getDistance() > 0) return 0;
        // The probe can arrive as either side, so the other side is picked here, and below the
        // point on that side's surface.
        const bool first = wrapper0->getCollisionObject() != &probe;
        const btCollisionObjectWrapper* other = first ? wrapper0 : wrapper1;
        // For a body the wrapper chain leads to the very child shape that was hit. The child index
        // is the fallback when no shape in the chain names a collider.
        Collider* collider = Simulation::ColliderOf(other);
        if (!collider) collider = Simulation::ColliderOf(other->getCollisionObject(), first ? index0 : index1);
        if (!collider || !InMask(mask, collider->Owner()->Layer())) return 0;
        if (std::ranges::find(found, collider, [](const auto& hit) { return hit.first; }) == found.end()) {
            found.emplace_back(collider, FromBullet(first ? point.getPositionWorldOnA() : point.getPositionWorldOnB()));
        }
        return 0;
    }

    const btCollisionObject& probe;
    std::uint32_t mask;
    std::vector<std::pair<Collider*, Vector3>> found;
};

// Collects one hit for each collider along the whole sweep, not just the first one met.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(std::uint32_t mask) : mask(mask) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return MayHit(proxy, mask); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index in this field, which is how a
        // body's hit is traced to one collider. Without shape info, -1 leaves `ColliderOf` to rely
        // on the node.
        const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* collider = Simulation::ColliderOf(result.m_hitCollisionObject, index);
        if (!collider || !InMask(mask, collider->Owner()->Layer())) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // A mesh reports each triangle that it meets; the nearest one counts.
        const auto same = std::ranges::find(hits, collider, &Hit::collider);
        // If one collider reports fractions 0.6 and then 0.4, the entry for 0.6 is overwritten;
        // 0.8 after that changes nothing.
        if (same == hits.end()) {
            hits.push_back({collider, result.m_hitFraction, result.m_hitPointLocal, normal});
        } else if (result.m_hitFraction < same->fraction) {
            *same = {collider, result.m_hitFraction, result.m_hitPointLocal, normal};
        }
        // Keeping the whole way open makes the sweep report everything on it.
        return m_closestHitFraction;
    }

    // The fraction runs from 0 at the start of the sweep to 1 at its end; point and normal are in
    // world space.
    struct Hit {
        Collider* collider;
        btScalar fraction;
        btVector3 point, normal;
    };
    std::uint32_t mask;
    std::vector<Hit> hits;
};

btScalar RayCallback::addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) {
    const int index = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    // A masked collider leaves the closest fraction as it was, so the ray goes on through it: with
    // a masked hit at 0.3, one at 0.7 can still be found.
    Collider* hit = Simulation::ColliderOf(result.m_collisionObject, index);
    // Bullet's ray against a convex shape misses it from inside, so only the mask needs a look here.
    if (!hit || !InMask(mask, hit->Owner()->Layer())) return m_closestHitFraction;
    collider = hit;
    // Shortening the ray makes Bullet pass over anything farther, so a later call here brings a
    // nearer hit and may overwrite this one without comparing.
    m_closestHitFraction = result.m_hitFraction;
    m_collisionObject = result.m_collisionObject;
    normal = normalInWorldSpace ? result.m_hitNormalLocal
                                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
    return result.m_hitFraction;
}

}  // namespace

// Bullet calls this through the motion state while it steps, for the dynamic bodies that are
// awake. It just records the pose; the scene is written in `WriteBack`, once the step is over.
void BodyState::setWorldTransform(const btTransform& transform) {
    pose = transform;
    simulation.NoteMoved(*this);
}

Simulation::Simulation() {
    // One row of 32 bits for each layer, all set, so every layer collides with every other at
    // first.
    layers_.fill(~0u);
    world_.setGravity(ToBullet(gravity_));
    // Static colliders rest; what moves has its box updated where it moves.
    world_.setForceUpdateAllAabbs(false);
    // With a callback installed, Bullet asks it about new pairs instead of comparing its own
    // collision groups and masks.
    broadphase_.getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
}

Simulation::~Simulation() = default;

// Decides whether two objects whose boxes overlap become a pair at all. A refused pair yields no
// contacts, and therefore no events either.
bool Simulation::Filter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Node* a = NodeOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const Node* b = NodeOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b) return true;
    // A trigger on a body is an object of its own, so without this it would report the solid
    // colliders of the same body.
    if (a->body && a->body == b->body) return false;
    // Triggers need a body on one side, and contacts a body that the other side can push.
    if (!a->body && !b->body) return false;
    // A kinematic body against a plain static collider stops here, while the same body against a
    // trigger goes on to the layer check.
    if (!a->trigger && !b->trigger && !a->dynamic && !b->dynamic) return false;
    return simulation.LayersCollide(a->layer, b->layer);
}

// Finds the nearest body at or above the collider's object. One that is not running, or has no
// state in the simulation, is passed over, so its colliders go to the next body up.
Rigidbody* Simulation::BodyAbove(const Collider& collider) {
    for (Ref<Object> object = collider.Owner(); object; object = object->Parent()) {
        const Ref<Rigidbody> body = object->Get<Rigidbody>();
        if (body && body->IsRunning() && body->state_.value) return &*body;
    }
    return nullptr;
}

Collider* Simulation::ColliderOf(const btCollisionObject* object, int index) {
    const Node* node = NodeOf(object);
    if (!node) return nullptr;
    // A static collider or a trigger has an object of its own and is named by its node. A body's
    // node leaves this empty, and the index then picks the child of its compound shape.
    if (node->collider) return node->collider;
    const btCollisionShape* shape = object->getCollisionShape();
    if (!shape->isCompound()) return nullptr;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // Covers the -1 that Bullet uses where there is no child index.
    if (index < 0 || index >= compound->getNumChildShapes()) return nullptr;
    const auto* state = static_cast<const ColliderState*>(compound->getChildShape(index)->getUserPointer());
    return state ? &state->owner : nullptr;
}

Collider* Simulation::ColliderOf(const btCollisionObjectWrapper* wrapper) {
    const Node* node = NodeOf(wrapper->getCollisionObject());
    if (!node) return nullptr;
    if (node->collider) return node->collider;
    // Goes outward from the innermost shape to the first that carries a `ColliderState`. The
    // compound shape of a body carries none.
    for (; wrapper; wrapper = wrapper->m_parent) {
        if (auto* state = static_cast<ColliderState*>(wrapper->getCollisionShape()->getUserPointer())) {
            return &state->owner;
        }
    }
    return nullptr;
}

void Simulation::Add(Rigidbody& body) {
    auto state = std::make_unique<BodyState>(body, *this);
    const Object& object = *body.Owner();
    state->currentPosition = state->previousPosition = object.Position();
    state->currentRotation = state->previousRotation = object.Rotation();
    state->pose = Pose(state->currentPosition, state->currentRotation);
    state->body =
        std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(body.mass_, state.get(), &state->empty));
    state->body->setUserPointer(&state->node);
    state->node.body = &body;
    state->node.layer = object.Layer();
    // From here the component holds the state by raw pointer, and `Remove` deletes it.
    BodyState& added = *(body.state_.value = state.release());
    Rebuild(added);
    // `Rebuild` has to come first, as it sets the factors. They are 0 on frozen axes and 1
    // elsewhere, so a velocity stored earlier loses its frozen parts.
    added.body->setLinearVelocity(ToBullet(body.velocity_) * added.body->getLinearFactor());
    // Stored in degrees, while Bullet takes radians: 180 degrees per second becomes about 3.14.
    added.body->setAngularVelocity(ToBullet(body.angularVelocity_ * Radians(1)) * added.body->getAngularFactor());
    if (body.pendingMove_) QueueMove(body);
    // The colliders below may belong to this body now.
    for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) Queue(*collider);
}

void Simulation::Remove(Rigidbody& body) {
    BodyState& state = *body.state_.value;
    // Saved in the component so that adding the body again resumes the same motion.
    body.velocity_ = FromBullet(state.body->getLinearVelocity());
    body.angularVelocity_ = FromBullet(state.body->getAngularVelocity()) * Degrees(1);
    // Going down from the last index keeps the indexes still to visit valid. The shapes belong to
    // the colliders and live on; clearing `compoundOf` keeps a later `Detach` from reaching into
    // the deleted state.
    for (int i = state.compound.getNumChildShapes() - 1; i >= 0; --i) {
        auto& child = *static_cast<ColliderState*>(state.compound.getChildShape(i)->getUserPointer());
        child.compoundOf = nullptr;
        state.compound.removeChildShapeByIndex(i);
    }
    for (const Ref<Collider>& collider : body.Owner()->GetAllInChildren<Collider>(Search::All)) {
        ColliderState* child = collider->state_.value;
        if (!child) continue;
        // Triggers are not in the compound but still name the body in their node, so they are
        // cleared here. Queueing lets the next `Sync` attach each collider to a body farther up,
        // or make it static.
        if (child->node.body == &body) child->node.body = nullptr;
        Queue(*collider);
    }
    // Has to happen before the removal, which discards the manifolds that tell who was touching.
    WakeTouching(*state.body);
    world_.removeRigidBody(state.body.get());
    // These lists hold raw pointers to the state and must let go before it is deleted. The queues
    // refer to the component instead and check its state when they are read.
    std::erase(moved_, &state);
    std::erase(interpolating_, &state);
    drawn_.erase(&*body.Owner());
    delete std::exchange(body.state_.value, nullptr);
}

void Simulation::Add(Collider& collider) {
    collider.state_.value = new ColliderState(collider);
    Queue(collider);
}

void Simulation::Remove(Collider& collider) {
    // The touches of this collider are dropped without an exit note.
    Forget(collider);
    Detach(*collider.state_.value);
    delete std::exchange(collider.state_.value, nullptr);
}

void Simulation::Queue(Rigidbody& body) {
    BodyState* state = body.state_.value;
    if (!state) return;
    // Set even when the body is already queued, as `DrawnMatrix` must stop blending at once rather
    // than after the next `Sync`.
    state->teleported = true;
    // The flag keeps a body in the queue at most once, however often it moves between two syncs.
    if (std::exchange(state->queued, true)) return;
    queuedBodies_.emplace_back(&body);
}

void Simulation::Queue(Collider& collider) {
    ColliderState* state = collider.state_.value;
    if (!state || std::exchange(state->queued, true)) return;
    queuedColliders_.emplace_back(&collider);
}

// Applies changed settings right away instead of queueing; the pose is not touched.
void Simulation::Refresh(Rigidbody& body) {
    if (BodyState* state = body.state_.value) Rebuild(*state);
}

void Simulation::Sync() {
    // Bodies first: their colliders are placed relative to them.
    for (const Ref<Rigidbody>& body : queuedBodies_) {
        // The component may have gone or lost its state since it was queued. Nothing called in
        // these two loops may queue anything, since that would grow the vector being walked.
        if (body && body->state_.value) SyncBody(*body);
    }
    queuedBodies_.clear();
    for (const Ref<Collider>& collider : queuedColliders_) {
        if (collider && collider->state_.value) {
            SyncCollider(*collider);
        }
    }
    queuedColliders_.clear();
}

void Simulation::SyncBody(Rigidbody& body) {
    BodyState& state = *body.state_.value;
    state.queued = state.teleported = false;
    const Object& object = *body.Owner();
    // Setting both poses alike leaves nothing to blend, so a teleport is not drawn as a slide. The
    // velocity is left alone.
    state.currentPosition = state.previousPosition = object.Position();
    state.currentRotation = state.previousRotation = object.Rotation();
    state.pose = Pose(state.currentPosition, state.currentRotation);
    state.body->setWorldTransform(state.pose);
    // Bullet derives the pose that it reports after a step from this second transform, so it has
    // to jump along with the first.
    state.body->setInterpolationWorldTransform(state.pose);
    if (object.Layer() != state.node.layer) {
        state.node.layer = object.Layer();
        Readd(*state.body);
    }
    // Needed because the world is told not to refresh the boxes of resting objects by itself.
    world_.updateSingleAabb(state.body.get());
    state.body->activate(true);
}

// Brings one collider up to date: it ends up as a child of its body's compound shape, or as an
// object of its own if it is static or a trigger.
void Simulation::SyncCollider(Collider& collider) {
    ColliderState& state = *collider.state_.value;
    state.queued = false;
    const Object& object = *collider.Owner();
    Rigidbody* const body = BodyAbove(collider);
    // The body whose compound takes the shape. A trigger on a body gets none and stays a separate
    // object, though its node names the body.
    Rigidbody* const container = collider.trigger_ ? nullptr : body;
    const Vector3 scale = object.WorldScale();
    // Only a solid collider without a body can use a mesh's exact triangles; others get its convex
    // hull.
    const bool exact = !body && !collider.trigger_;

    const bool rebuild = state.stale || scale != state.builtScale || exact != state.builtStatic;
    // Must precede `BuildShape`, which frees the shape that a compound or the world may still
    // point to. It also comes before the node changes, as `RemoveObject` reads the old trigger
    // flag.
    if (rebuild || container != state.compoundOf || (container && state.inWorld)) Detach(state);
    if (rebuild) BuildShape(state, scale, exact);
    // A mesh collider without a usable mesh has no shape. It has been detached by now and stays
    // out of the world.
    if (!state.shape) return;

    const Node before = state.node;
    state.node = {.body = body, .collider = &collider, .layer = object.Layer(), .trigger = collider.trigger_};
    // Holds no scale, because `BuildShape` has put that into the shape itself.
    const btTransform pose = Pose(object.TransformPoint(ShapeCenter(collider)), object.Rotation());

    if (container) {
        BodyState& owner = *container->state_.value;
        // The collider's pose as seen from the body. With the body at (10, 0, 0), unrotated, and
        // the collider at (10, 2, 0), the child sits at (0, 2, 0).
        const btTransform local = owner.pose.inverse() * pose;
        if (state.compoundOf == container) {
            for (int i = 0; i < owner.compound.getNumChildShapes(); ++i) {
                if (owner.compound.getChildShape(i) == state.shape.get()) owner.compound.updateChildTransform(i, local);
            }
            world_.updateSingleAabb(owner.body.get());
            owner.body->activate(true);
        } else {
            state.compoundOf = container;
            // The compound only points to the shape, which stays owned by the collider's state.
            // `Rebuild` then works out the box and inertia for the larger set of children.
            owner.compound.addChildShape(local, state.shape.get());
            Rebuild(owner);
        }
        return;
    }

    if (!state.object) {
        state.object = std::make_unique<btCollisionObject>();
        state.object->setUserPointer(&state.node);
    }
    // Set on each pass, since the shape may have been rebuilt while the object was kept.
    state.object->setCollisionShape(state.shape.get());
    // Bullet still finds contacts for an object without contact response but pushes nothing, and
    // those contacts are what `GatherTouches` reads for triggers.
    state.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    (collider.trigger_ ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    // A trigger keeps looking for sleeping bodies that it is carried onto; a plain static collider rests.
    state.object->forceActivationState(collider.trigger_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    state.object->setWorldTransform(pose);
    if (!state.inWorld) {
        AddObject(state);
    } else if (before.layer != state.node.layer || before.body != state.node.body) {
        // Layer and body are what the filter looks at, so a change there needs the pairs found
        // anew. A changed trigger flag needs no test: it alters `exact` or `container`, so the
        // object was detached above and has just been added again.
        Readd(*state.object);
    }
    world_.updateSingleAabb(state.object.get());
    // Sleeping bodies that rested on this collider have to notice that it moved or changed.
    if (!collider.trigger_) WakeTouching(*state.object);
}

// Makes the Bullet shape for a collider, which must be detached by then. Without a usable mesh the
// shape stays null.
void Simulation::BuildShape(ColliderState& state, Vector3 scale, bool exact) {
    const Collider& collider = state.owner;
    // Released from the outside in: the scaled shape points to the mesh, that to the triangle
    // array, and that to the vertices and indices.
    state.shape.reset();
    state.mesh.reset();
    state.triangles.reset();
    state.vertices.clear();
    state.indices.clear();
    // What `SyncCollider` compares with next time. It is recorded even if no shape comes of it, so
    // an unusable mesh is not tried again until something changes.
    state.builtScale = scale;
    state.builtStatic = exact;
    state.stale = false;

    const Vector3 size = Absolute(scale);
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        // Bullet takes half extents. Size (2, 1, 4) with scale (1, -3, 0.5) gives (1, 1.5, 1); the
        // lower bound keeps a flat box from having no thickness.
        const Vector3 half = Max(Absolute(box->Size()) * size / 2, {1e-4f, 1e-4f, 1e-4f});
        auto shape = std::make_unique<btBoxShape>(ToBullet(half));
        // The margin lies inside the box, so a thin box needs a thinner one.
        shape->setMargin(std::min(shape->getMargin(), std::min({half.x, half.y, half.z}) / 2));
        state.shape = std::move(shape);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // A sphere cannot be stretched, so the largest axis decides: radius 0.5 with scale (1, 3,
        // 2) gives 1.5.
        state.shape =
            std::make_unique<btSphereShape>(std::max(sphere->Radius() * std::max({size.x, size.y, size.z}), 1e-4f));
    } else if (const auto* meshCollider = dynamic_cast<const MeshCollider*>(&collider)) {
        const MeshPtr& mesh = meshCollider->Mesh();
        if (!mesh || mesh->triangles.size() < 3 || !MeshCollider::Valid(*mesh)) return;
        if (exact) {
            // Bullet keeps pointers into the vertex and index arrays instead of copying them, so
            // the state holds its own copies, which must not change while the shape lives.
            for (const Vector3 position : mesh->positions) state.vertices.push_back(ToBullet(position));
            state.indices = mesh->triangles;
            btIndexedMesh part;
            // Three indices make a triangle, so 36 indices are 12 triangles.
            part.m_numTriangles = static_cast<int>(state.indices.size() / 3);
            part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(state.indices.data());
            part.m_triangleIndexStride = 3 * sizeof(int);
            part.m_numVertices = static_cast<int>(state.vertices.size());
            part.m_vertexBase = reinterpret_cast<const unsigned char*>(state.vertices.data());
            part.m_vertexStride = sizeof(btVector3);
            state.triangles = std::make_unique<btTriangleIndexVertexArray>();
            state.triangles->addIndexedMesh(part, PHY_INTEGER);
            state.mesh = std::make_unique<btBvhTriangleMeshShape>(state.triangles.get(), true);
            // The tree is built over unscaled vertices, and this wrapper applies the scale.
            state.shape = std::make_unique<btScaledBvhTriangleMeshShape>(state.mesh.get(), ToBullet(scale));
        } else {
            auto hull = std::make_unique<btConvexHullShape>();
            // Here the scale goes into the points. Passing false puts off the box, which is then
            // computed once after the last point.
            for (const Vector3 position : mesh->positions) hull->addPoint(ToBullet(position * scale), false);
            hull->recalcLocalAabb();
            state.shape = std::move(hull);
        }
    }
    // This is the pointer by which `ColliderOf` gets from a shape to its collider.
    if (state.shape) state.shape->setUserPointer(&state);
}

// Takes the collider out of wherever it is, a compound or the world, and does nothing if it is in
// neither. The shape must still exist, as the compound finds its child by pointer.
void Simulation::Detach(ColliderState& state) {
    if (Rigidbody* body = std::exchange(state.compoundOf, nullptr)) {
        BodyState& owner = *body->state_.value;
        owner.compound.removeChildShape(state.shape.get());
        Rebuild(owner);
    }
    if (state.inWorld) RemoveObject(state);
}

// Applies the body's settings and current child shapes. The body leaves the world meanwhile,
// because Bullet sorts it by its flags and looks for pairs when it is added.
void Simulation::Rebuild(BodyState& state) {
    const Rigidbody& owner = state.owner;
    btRigidBody& body = *state.body;
    if (body.isInWorld()) world_.removeRigidBody(&body);

    const bool shaped = state.compound.getNumChildShapes() > 0;
    if (shaped) state.compound.recalculateLocalAabb();
    body.setCollisionShape(shaped ? static_cast<btCollisionShape*>(&state.compound) : &state.empty);
    // To Bullet a mass of zero means that no force or contact can move the body.
    const float mass = owner.kinematic_ ? 0 : owner.mass_;
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && shaped) state.compound.calculateLocalInertia(mass, inertia);
    // Inertia of a solid ball of radius 1, two fifths of the mass: mass 5 gives 2 on each axis.
    // Zero would keep Bullet from ever turning the body by a torque.
    if (mass > 0 && !shaped) inertia = btVector3(1, 1, 1) * (mass * 0.4f);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    // Comes after `setMassProps`, which sets the static flag itself when the mass is zero.
    int flags =
        body.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (owner.kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);

    const Freeze frozen = owner.constraints_;
    body.setLinearFactor({Has(frozen, Freeze::PositionX) ? 0.0f : 1.0f, Has(frozen, Freeze::PositionY) ? 0.0f : 1.0f,
                          Has(frozen, Freeze::PositionZ) ? 0.0f : 1.0f});
    body.setAngularFactor({Has(frozen, Freeze::RotationX) ? 0.0f : 1.0f, Has(frozen, Freeze::RotationY) ? 0.0f : 1.0f,
                           Has(frozen, Freeze::RotationZ) ? 0.0f : 1.0f});
    // The factors act on later pushes, so motion already under way along a newly frozen axis is
    // removed by hand.
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    body.setFlags(owner.useGravity_ ? 0 : BT_DISABLE_WORLD_GRAVITY);

    // Set before the body is added, because the filter reads it for the pairs found from then on.
    state.node.dynamic = !owner.kinematic_;
    world_.addRigidBody(&body);
    // The flag keeps the world from assigning its gravity but does not clear what the body was
    // given earlier.
    if (!owner.useGravity_) body.setGravity({0, 0, 0});
    body.activate(true);
}

void Simulation::AddObject(ColliderState& state) {
    world_.addCollisionObject(state.object.get());
    state.inWorld = true;
}

void Simulation::RemoveObject(ColliderState& state) {
    // Comes first, since the removal discards the manifolds that are searched here.
    if (!state.node.trigger) WakeTouching(*state.object);
    world_.removeCollisionObject(state.object.get());
    state.inWorld = false;
}

void Simulation::Readd(btCollisionObject& object) {
    // The broadphase only asks the filter about pairs that it finds anew.
    if (btRigidBody* body = btRigidBody::upcast(&object)) {
        // Rigid bodies have their own calls because the dynamics world lists them separately as
        // well.
        world_.removeRigidBody(body);
        world_.addRigidBody(body);
    } else {
        world_.removeCollisionObject(&object);
        world_.addCollisionObject(&object);
    }
}

// Wakes the dynamic bodies that share a manifold with the object. Bullet keeps manifolds for near
// pairs too, so a body close by may wake without touching.
void Simulation::WakeTouching(const btCollisionObject& object) {
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const btCollisionObject* other = manifold.getBody0() == &object   ? manifold.getBody1()
                                         : manifold.getBody1() == &object ? manifold.getBody0()
                                                                          : nullptr;
        if (other && !other->isStaticOrKinematicObject()) const_cast<btCollisionObject*>(other)->activate(true);
    }
}

void Simulation::SetGravity(Vector3 gravity) {
    gravity_ = gravity;
    world_.setGravity(ToBullet(gravity));
    for (int i = 0; i < world_.getNumCollisionObjects(); ++i) {
        btCollisionObject& object = *world_.getCollisionObjectArray()[i];
        if (!object.isStaticOrKinematicObject()) object.activate(true);
    }
}

void Simulation::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a > 31 || b < 0 || b > 31) throw std::out_of_range("layers run from 0 to 31");
    // Both rows are changed, so the filter may look up either order. Parting layers 2 and 5 clears
    // bit 5 in row 2 and bit 2 in row 5.
    const auto set = [collide](std::uint32_t& row, int bit) { row = collide ? row | (1u << bit) : row & ~(1u << bit); };
    set(layers_[a], b);
    set(layers_[b], a);
    // A copy, as `Readd` takes objects out of the world's own array and puts them back while this
    // loop runs.
    const btCollisionObjectArray objects = world_.getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) Readd(*objects[i]);
}

void Simulation::NoteMoved(BodyState& state) {
    if (!std::exchange(state.movedThisStep, true)) moved_.push_back(&state);
}

// Marks a body as drawn between its last two poses until the next step, at most once per step.
void Simulation::Interpolate(BodyState& state) {
    if (std::exchange(state.interpolating, true)) return;
    interpolating_.push_back(&state);
    drawn_[&*state.owner.Owner()] = &state;
}

void Simulation::Step() {
    Sync();
    // What was the current pose becomes the start of the next blend. A body that does not move
    // again drops out of the lists and is drawn where it stands.
    for (BodyState* state : interpolating_) {
        state->previousPosition = state->currentPosition;
        state->previousRotation = state->currentRotation;
        state->interpolating = false;
    }
    interpolating_.clear();
    drawn_.clear();
    if (!moves_.empty()) {
        ApplyMoves();
        // Whatever the moves have queued must be in place before Bullet steps.
        Sync();
    }
    // With zero substeps allowed, Bullet advances by exactly this length once and keeps no time of
    // its own.
    world_.stepSimulation(Time::kPhysicsStep, 0);
    WriteBack();
    GatherTouches();
}

void Simulation::ApplyMoves() {
    for (const Ref<Rigidbody>& body : std::exchange(moves_, {})) {
        // A body listed twice is moved once, as the first pass empties its `pendingMove_`.
        if (!body || !body->state_.value || !body->pendingMove_) continue;
        BodyState& state = *body->state_.value;
        const Vector3 target = *std::exchange(body->pendingMove_, std::nullopt);
        state.pose = Pose(target, state.currentRotation);
        state.body->setWorldTransform(state.pose);
        state.body->setInterpolationWorldTransform(state.pose);
        state.body->activate(true);
        world_.updateSingleAabb(state.body.get());
        Object& object = *body->Owner();
        // Names the body being written, so that this change of its object can be told from a
        // script's.
        writing_ = &*body;
        object.SetPosition(target);
        writing_ = nullptr;
        // The previous position stays, and this gap is what gets drawn as motion: going from 0 to
        // 1, a blend of 0.25 shows 0.25.
        state.currentPosition = object.Position();
        Interpolate(state);
    }
}

void Simulation::WriteBack() {
    for (BodyState* state : std::exchange(moved_, {})) {
        state->movedThisStep = false;
        const Vector3 position = FromBullet(state->pose.getOrigin());
        const Quaternion rotation = FromBullet(state->pose.getRotation());
        // A body that was awake but did not move is neither written nor blended.
        if (position == state->currentPosition && rotation == state->currentRotation) continue;
        Object& object = *state->owner.Owner();
        writing_ = &state->owner;
        object.SetPosition(position);
        object.SetRotation(rotation);
        writing_ = nullptr;
        // Reading the placement re-arms the move notice, so that a script's next move reads as a teleport.
        (void)object.WorldMatrix();
        state->currentPosition = position;
        state->currentRotation = rotation;
        Interpolate(*state);
    }
}

// Lists the collider pairs that touch now and notes what changed since the step before.
void Simulation::GatherTouches() {
    std::vector<Pair> touching;
    std::unordered_set<PairKey, PairHash> keys;
    for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const Node* a = NodeOf(manifold.getBody0());
        const Node* b = NodeOf(manifold.getBody1());
        if (!a || !b) continue;
        const bool contact = !a->trigger && !b->trigger;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // Solid shapes that rest on each other hover within a hair of touching.
            if (point.getDistance() > (contact ? kContactSlop : 0)) continue;
            // For a body the point's index is that of the child shape, so each collider in a
            // compound gets touches of its own.
            Collider* first = ColliderOf(manifold.getBody0(), point.m_index0);
            Collider* second = ColliderOf(manifold.getBody1(), point.m_index1);
            if (!first || !second || first == second) continue;
            // Ordering the two addresses makes (A, B) and (B, A) the same key. A pair is listed
            // once, with the first point that qualifies.
            if (keys.insert({std::min(first, second), std::max(first, second)}).second) {
                touching.push_back({first, second, contact, FromBullet(point.getPositionWorldOnB()),
                                    FromBullet(point.m_normalWorldOnB)});
            }
        }
    }

    // Order follows discovery, which is deterministic, rather than addresses, which are not.
    const auto key = [](const Pair& pair) {
        const Collider* a = &*pair.a;
        const Collider* b = &*pair.b;
        return PairKey{std::min(a, b), std::max(a, b)};
    };
    // Exits are noted before enters, and enters before stays. If A touched B and C, and now
    // touches C and D, the notes are exit B, enter D, stay C.
    for (const Pair& pair : touching_) {
        if (!keys.contains(key(pair))) notes_.push_back({Event::Exit, pair});
    }
    for (const Pair& pair : touching) {
        if (!touchingKeys_.contains(key(pair))) notes_.push_back({Event::Enter, pair});
    }
    for (const Pair& pair : touching) {
        if (touchingKeys_.contains(key(pair))) notes_.push_back({Event::Stay, pair});
    }
    // Replaced only now, as the loops above still need the touches of the step before.
    touching_ = std::move(touching);
    touchingKeys_ = std::move(keys);
}

void Simulation::Forget(const Collider& collider) {
    std::erase_if(touching_, [&](const Pair& pair) {
        const bool involved = &*pair.a == &collider || &*pair.b == &collider;
        // The list and the key set must stay alike. A key left behind would make a collider that
        // is added again begin with a stay instead of an enter.
        if (involved) touchingKeys_.erase({std::min(&*pair.a, &*pair.b), std::max(&*pair.a, &*pair.b)});
        return involved;
    });
}

// The body as of the last time the collider was synced, or null without a state.
Rigidbody* Simulation::BodyOf(const Collider& collider) {
    return collider.state_.value ? collider.state_.value->node.body : nullptr;
}

void Simulation::SendEvents() {
    // Each side hears of the other on its own object and, when that differs, on its body's.
    const auto deliver = [](const Ref<Collider>& self, const Ref<Collider>& other, const auto& send) {
        // Checked for each delivery, as a handler that ran just before may have disabled or
        // destroyed either side.
        if (!self || !other || !self->IsRunning() || !other->IsRunning()) return;
        const Ref<Object> owner = self->Owner();
        const Ref<Rigidbody> body = BodyOf(*self);
        send(*owner);
        if (body && body->Owner() != owner && self->IsRunning() && other->IsRunning()) send(*body->Owner());
    };
    // The notes are taken out first, so handlers cannot alter the list being walked.
    for (const Note& note : std::exchange(notes_, {})) {
        const Pair& pair = note.pair;
        if (!pair.contact) {
            const auto step = note.event == Event::Enter  ? &Component::OnTriggerEnter
                              : note.event == Event::Stay ? &Component::OnTriggerStay
                                                          : &Component::OnTriggerExit;
            deliver(pair.a, pair.b, [&](Object& object) { object.SendTrigger(step, pair.b); });
            deliver(pair.b, pair.a, [&](Object& object) { object.SendTrigger(step, pair.a); });
            continue;
        }
        const auto step = note.event == Event::Enter  ? &Component::OnCollisionEnter
                          : note.event == Event::Stay ? &Component::OnCollisionStay
                                                      : &Component::OnCollisionExit;
        const bool parting = note.event == Event::Exit;
        const auto record = [&](const Ref<Collider>& other, Vector3 normal) {
            // An exit has no contact left to describe, so its point and normal are zero.
            return Collision{other, other->Owner(), BodyOf(*other), parting ? Vector3{} : pair.point,
                             parting ? Vector3{} : normal};
        };
        // The normal points from b towards a. For a ball a on a floor b, the ball is told (0, 1,
        // 0) and the floor (0, -1, 0).
        deliver(pair.a, pair.b, [&](Object& object) { object.SendCollision(step, record(pair.b, pair.normal)); });
        deliver(pair.b, pair.a, [&](Object& object) { object.SendCollision(step, record(pair.a, -pair.normal)); });
    }
}

std::optional<RaycastHit> Simulation::Raycast(Vector3 origin, Vector3 direction, float distance, std::uint32_t mask) {
    Sync();
    direction = Normalized(direction);
    // Written as a negation so that a distance that is not a number is refused too.
    if (direction == Vector3{} || !(distance > 0)) return std::nullopt;
    RayCallback callback(mask);
    const btVector3 from = ToBullet(origin);
    const btVector3 to = ToBullet(origin + direction * distance);
    world_.rayTest(from, to, callback);
    if (!callback.collider) return std::nullopt;
    // The direction has length 1, so a fraction of 0.25 over a distance of 8 is 2 units.
    const float along = callback.m_closestHitFraction * distance;
    return RaycastHit{origin + direction * along, Normalized(FromBullet(callback.normal)), along, callback.collider};
}

std::vector<RaycastHit> Simulation::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float distance,
                                                  std::uint32_t mask) {
    Sync();
    direction = Normalized(direction);
    btSphereShape sphere(std::max(radius, 1e-4f));

    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(Pose(origin, {}));
    // Colliders that the sphere overlaps at the start are gathered apart from the sweep. They
    // count as hit at distance 0, with a normal facing back along the sweep.
    OverlapCallback overlaps(probe, mask);
    world_.contactTest(&probe, overlaps);
    std::vector<RaycastHit> hits;
    for (const auto& [collider, point] : overlaps.found) hits.push_back({point, -direction, 0, collider});

    // Without a direction or a distance, the result is just the overlaps at the origin.
    if (direction != Vector3{} && distance > 0) {
        SweepCallback sweep(mask);
        world_.convexSweepTest(&sphere, Pose(origin, {}), Pose(origin + direction * distance, {}), sweep);
        for (const SweepCallback::Hit& hit : sweep.hits) {
            // A collider overlapped at the start may turn up in the sweep again, and its entry at
            // distance 0 stands.
            if (std::ranges::find(overlaps.found, hit.collider, [](const auto& found) { return found.first; }) !=
                overlaps.found.end()) {
                continue;
            }
            hits.push_back(
                {FromBullet(hit.point), Normalized(FromBullet(hit.normal)), hit.fraction * distance, hit.collider});
        }
    }
    // Stable, so hits at equal distance keep the order in which they were found.
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

// Where to draw an object that is, or hangs below, a body that moved in the last step. An empty
// result means that no blending applies.
std::optional<Matrix> Simulation::DrawnMatrix(const Object& object) const {
    if (drawn_.empty()) return std::nullopt;
    for (Ref<Object> carrier = const_cast<Object*>(&object); carrier; carrier = carrier->Parent()) {
        const auto found = drawn_.find(&*carrier);
        if (found == drawn_.end()) continue;
        const BodyState& state = *found->second;
        // The poses kept here are outdated once the body has been teleported, until `Sync` takes
        // over the new one.
        if (state.teleported) return std::nullopt;
        const float blend = Time::Current().PhysicsBlend();
        const Quaternion back = state.currentRotation.Inverse();
        const Matrix shown = Matrix::Place(Lerp(state.previousPosition, state.currentPosition, blend),
                                           Lerp(state.previousRotation, state.currentRotation, blend));
        // Read from the right: the object's matrix is taken into the body's current frame and out
        // again through the blended one. If the body went from x 0 to 1 and the blend is 0.5, a
        // child at x 3 is drawn at 2.5.
        return shown * Matrix::Place(back * -state.currentPosition, back) * object.WorldMatrix();
    }
    return std::nullopt;
}

}  // namespace engine
