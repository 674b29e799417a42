#include "Route.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <queue>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Matrix.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Scene.h"

namespace playtest {

using namespace engine;

namespace {

/// The walker's half width, and the room kept between it and a wall.
constexpr float kRadius = 0.45f;
constexpr float kRoom = 0.25f;
/// What lies lower than this is walked over, and what starts higher is walked under.
constexpr float kLow = 0.15f;
constexpr float kHigh = 2.0f;
/// The ground's grid, and how far round the walk it reaches.
constexpr float kCell = 0.4f;
constexpr float kMargin = 12;
/// A corner this near counts as reached.
constexpr float kReached = 0.4f;
/// Game seconds between two looks for the way, as things move.
constexpr float kReplan = 0.5f;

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

/// The world box of a box or sphere collider; other shapes are left out.
Bounds WorldBounds(const Collider& collider) {
    const Matrix place = collider.Owner()->WorldMatrix();
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        const Vector3 half = box->Size() / 2;
        return Bounds{box->Center() - half, box->Center() + half}.Transformed(place);
    }
    if (const auto* ball = dynamic_cast<const SphereCollider*>(&collider)) {
        const Vector3 centre = place.TransformPoint(ball->Center());
        const float radius = Length(place.TransformVector({ball->Radius(), 0, 0}));
        return {centre - Vector3{radius, radius, radius}, centre + Vector3{radius, radius, radius}};
    }
    return {};
}

float Flat(Vector3 a, Vector3 b) { return Length(Vector2{a.x - b.x, a.z - b.z}); }

}  // namespace

/// The ground round the walk in square cells, each free or blocked.
struct Route::Grid {
    float x0 = 0, z0 = 0;
    int columns = 0, rows = 0;
    std::vector<bool> blocked;

    int Column(float x) const { return std::clamp(static_cast<int>((x - x0) / kCell), 0, columns - 1); }
    int Row(float z) const { return std::clamp(static_cast<int>((z - z0) / kCell), 0, rows - 1); }
    int At(Vector3 p) const { return Row(p.z) * columns + Column(p.x); }
    Vector3 Centre(int cell, float y) const {
        return {x0 + (static_cast<float>(cell % columns) + 0.5f) * kCell, y,
                z0 + (static_cast<float>(cell / columns) + 0.5f) * kCell};
    }
    /// Nothing blocked on the straight line between the two points.
    bool Clear(Vector3 a, Vector3 b) const {
        const int steps = static_cast<int>(Flat(a, b) / (kCell / 2)) + 1;
        for (int i = 0; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            if (blocked[static_cast<std::size_t>(At(a + (b - a) * t))]) return false;
        }
        return true;
    }
};

std::vector<Vector3> Route::Plan(Vector3 from, Vector3 goal, Ref<Object> destination, Ref<Object> walker) const {
    Grid grid;
    grid.x0 = std::min(from.x, goal.x) - kMargin;
    grid.z0 = std::min(from.z, goal.z) - kMargin;
    grid.columns = static_cast<int>((std::max(from.x, goal.x) + kMargin - grid.x0) / kCell) + 1;
    grid.rows = static_cast<int>((std::max(from.z, goal.z) + kMargin - grid.z0) / kCell) + 1;
    grid.blocked.assign(static_cast<std::size_t>(grid.columns) * static_cast<std::size_t>(grid.rows), false);

    const float grow = kRadius + kRoom;
    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        if (collider->IsTrigger() && !IsPieceZone(*collider)) continue;
        if (IsUnder(*collider->Owner(), destination) || IsUnder(*collider->Owner(), walker)) continue;
        const Bounds bounds = WorldBounds(*collider);
        if (bounds.IsEmpty() || bounds.max.y < kLow || bounds.min.y > kHigh) continue;
        const auto covers = [&](Vector3 p) {
            return p.x > bounds.min.x - grow && p.x < bounds.max.x + grow && p.z > bounds.min.z - grow &&
                   p.z < bounds.max.z + grow;
        };
        // What the walker already stands against, or what holds the goal, cannot be walked round.
        if (covers(from) || covers(goal)) continue;
        for (int row = grid.Row(bounds.min.z - grow); row <= grid.Row(bounds.max.z + grow); ++row)
            for (int column = grid.Column(bounds.min.x - grow); column <= grid.Column(bounds.max.x + grow); ++column)
                grid.blocked[static_cast<std::size_t>(row) * static_cast<std::size_t>(grid.columns) +
                             static_cast<std::size_t>(column)] = true;
    }
    if (grid.Clear(from, goal)) return {};

    // The shortest walk over the free cells, in eight directions.
    const int start = grid.At(from), end = grid.At(goal);
    std::vector<float> cost(grid.blocked.size(), std::numeric_limits<float>::max());
    std::vector<int> came(grid.blocked.size(), -1);
    using Open = std::pair<float, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    const auto guess = [&](int cell) { return Flat(grid.Centre(cell, 0), grid.Centre(end, 0)); };
    cost[static_cast<std::size_t>(start)] = 0;
    open.push({guess(start), start});
    while (!open.empty()) {
        const int cell = open.top().second;
        open.pop();
        if (cell == end) break;
        const int column = cell % grid.columns, row = cell / grid.columns;
        for (int dz = -1; dz <= 1; ++dz) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int c = column + dx, r = row + dz;
                if ((dx == 0 && dz == 0) || c < 0 || r < 0 || c >= grid.columns || r >= grid.rows) continue;
                const int next = r * grid.columns + c;
                if (grid.blocked[static_cast<std::size_t>(next)] && next != end) continue;
                const float step = (dx != 0 && dz != 0 ? std::numbers::sqrt2_v<float> : 1.0f) * kCell;
                const float reached = cost[static_cast<std::size_t>(cell)] + step;
                if (reached >= cost[static_cast<std::size_t>(next)]) continue;
                cost[static_cast<std::size_t>(next)] = reached;
                came[static_cast<std::size_t>(next)] = cell;
                open.push({reached + guess(next), next});
            }
        }
    }
    if (came[static_cast<std::size_t>(end)] < 0) return {};

    std::vector<Vector3> cells;
    for (int cell = end; cell != start; cell = came[static_cast<std::size_t>(cell)])
        cells.push_back(grid.Centre(cell, from.y));
    std::ranges::reverse(cells);
    cells.back() = goal;
    // Corners only: from each one, on to the farthest cell in sight.
    std::vector<Vector3> corners;
    Vector3 at = from;
    for (std::size_t i = 0; i < cells.size();) {
        std::size_t farthest = i;
        for (std::size_t j = i; j < cells.size(); ++j)
            if (grid.Clear(at, cells[j])) farthest = j;
        corners.push_back(cells[farthest]);
        at = cells[farthest];
        i = farthest + 1;
    }
    return corners;
}

Vector3 Route::Waypoint(Vector3 from, Vector3 goal, Ref<Object> destination, Ref<Object> walker, float frameTime) {
    replan_ -= frameTime;
    if (replan_ <= 0 || Flat(goal, planned_) > kReached) {
        path_ = Plan(from, goal, destination, walker);
        planned_ = goal;
        replan_ = kReplan;
    }
    while (!path_.empty() && Flat(from, path_.front()) < kReached) path_.erase(path_.begin());
    return path_.empty() ? goal : path_.front();
}

}  // namespace playtest
