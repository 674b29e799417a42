#include "Route.h"

#include <algorithm>
#include <array>
#include <limits>

#include "Engine/Core/Matrix.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/SphereCollider.h"

namespace playtest {

using namespace engine;

namespace {

/// The walker's half width, and the room kept between it and a wall.
constexpr float kRadius = 0.45f;
constexpr float kRoom = 0.7f;
/// The height of the casts, clear of the ground and of low marks on it.
constexpr float kCastHeight = 0.6f;
/// A corner this near counts as reached.
constexpr float kReached = 0.4f;

bool IsUnder(const Object& object, const Ref<Object>& root) {
    if (!root) return false;
    for (const Object* at = &object; at;) {
        if (at == &*root) return true;
        const Ref<Object> parent = at->Parent();
        at = parent ? &*parent : nullptr;
    }
    return false;
}

/// Zones that take pieces from whoever walks through them, or load them with pieces that nothing may need.
bool IsPieceZone(const Collider& collider) {
    const Object& object = *collider.Owner();
    return object.HasTag("Sell") || object.HasTag("MachineSlot") || object.HasTag("MachineInventory") ||
           object.HasTag("MaterialZone");
}

float Flat(Vector3 a, Vector3 b) { return Length(Vector2{a.x - b.x, a.z - b.z}); }

}  // namespace

std::optional<Route::Box> Route::FirstBlock(Vector3 from, Vector3 to, Ref<Object> destination,
                                            Ref<Object> walker) const {
    Vector3 direction{to.x - from.x, 0, to.z - from.z};
    const float distance = Length(direction);
    if (distance < 1e-3f) return std::nullopt;
    direction = direction / distance;
    const Vector3 origin{from.x, kCastHeight, from.z};
    for (const RaycastHit& hit : Physics::SphereCastAll(origin, kRadius, direction, distance)) {
        const Collider& collider = *hit.collider;
        if (collider.IsTrigger() && !IsPieceZone(collider)) continue;
        if (IsUnder(*collider.Owner(), destination) || IsUnder(*collider.Owner(), walker)) continue;
        Box box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
        const Matrix place = collider.Owner()->WorldMatrix();
        const auto grow = [&](Vector3 p) {
            box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
            box.minZ = std::min(box.minZ, p.z), box.maxZ = std::max(box.maxZ, p.z);
        };
        if (const auto* shape = dynamic_cast<const BoxCollider*>(&collider)) {
            const Vector3 half = shape->Size() / 2;
            for (const float x : {-half.x, half.x})
                for (const float z : {-half.z, half.z})
                    for (const float y : {-half.y, half.y})
                        grow(place.TransformPoint(shape->Center() + Vector3{x, y, z}));
        } else if (const auto* ball = dynamic_cast<const SphereCollider*>(&collider)) {
            const Vector3 centre = place.TransformPoint(ball->Center());
            const float radius = Length(place.TransformVector({ball->Radius(), 0, 0}));
            grow(centre - Vector3{radius, 0, radius});
            grow(centre + Vector3{radius, 0, radius});
        } else {
            grow(hit.point - Vector3{0.75f, 0, 0.75f});
            grow(hit.point + Vector3{0.75f, 0, 0.75f});
        }
        const auto covers = [&](Vector3 p) {
            return p.x > box.minX - kRadius && p.x < box.maxX + kRadius && p.z > box.minZ - kRadius &&
                   p.z < box.maxZ + kRadius;
        };
        // What the walker already stands against, or what holds the goal, cannot be walked round.
        if (covers(from) || covers(to)) continue;
        box.minX -= kRoom, box.minZ -= kRoom, box.maxX += kRoom, box.maxZ += kRoom;
        return box;
    }
    return std::nullopt;
}

Vector3 Route::Waypoint(Vector3 from, Vector3 goal, Ref<Object> destination, Ref<Object> walker) {
    if (corner_ && Flat(from, *corner_) < kReached) corner_.reset();
    if (corner_ && !FirstBlock(from, *corner_, destination, walker)) {
        // Once round the corner, the goal may be in sight.
        if (!FirstBlock(from, goal, destination, walker))
            corner_.reset();
        else
            return *corner_;
    }
    const std::optional<Box> block = FirstBlock(from, goal, destination, walker);
    if (!block) {
        corner_.reset();
        return goal;
    }
    const std::array<Vector3, 4> corners{Vector3{block->minX, from.y, block->minZ},
                                         {block->minX, from.y, block->maxZ},
                                         {block->maxX, from.y, block->minZ},
                                         {block->maxX, from.y, block->maxZ}};
    float best = std::numeric_limits<float>::max();
    for (const Vector3& corner : corners) {
        if (Flat(from, corner) < kReached) continue;
        // A corner that cannot be reached straight is worth less than one that can.
        const float penalty = FirstBlock(from, corner, destination, walker) ? 20.0f : 0.0f;
        const float length = Flat(from, corner) + Flat(corner, goal) + penalty;
        if (length < best) best = length, corner_ = corner;
    }
    return corner_ ? *corner_ : goal;
}

}  // namespace playtest
