/*
 * Loads the building templates on creation and, on start, places randomly picked copies end to end
 * along both sides of a road. Each side keeps its own running length, which both positions the
 * next copy and ends that side's loop. Every size comes from the template's box collider, so each
 * template needs one.
 */
#include "Main/game/ForwardHouseSpawner.h"

#include <stdexcept>

#include "Engine/Core/Random.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

/// The length of road that each side is lined for.
constexpr float kLinedLength = 100;

}  // namespace

void ForwardHouseSpawner::OnCreate() { buildings = engine::Templates::LoadAll("Shop"); }

void ForwardHouseSpawner::OnStart() {
    if (buildings.empty()) return;
    const auto pick = [&] {
        const Ref<engine::Object> building = buildings[engine::Random::Range(0, static_cast<int>(buildings.size()))];
        // A building without depth would never fill the road.
        if (GetSize(building).z <= 0) throw std::invalid_argument(building->name + " has no depth to line a road with");
        return building;
    };
    // The check comes before placing, so the last building may overrun: at 95 a building 10 deep
    // still goes in and ends at 105.
    while (leftLen < kLinedLength) {
        const Ref<engine::Object> building = pick();
        const Vector3 size = GetSize(building);
        // Half the size is added because the position is the building's middle: with startZ 0,
        // leftLen 20 and depth 10 it stands at z 25, and the next one begins at 30.
        engine::Copy(building, {-size.x / 2 - roadWidth / 2, 0, startZ + leftLen + size.z / 2}, Quaternion(), tf());
        leftLen += size.z;
    }
    while (rightLen < kLinedLength) {
        const Ref<engine::Object> building = pick();
        const Vector3 size = GetSize(building);
        engine::Copy(building, {roadWidth / 2 + size.x / 2, 0, startZ + rightLen + size.z / 2},
                     Quaternion::Euler({0, 180, 0}), tf());
        rightLen += size.z;
    }
}

Vector3 ForwardHouseSpawner::GetSize(Ref<engine::Object> go) {
    const Vector3 scale = go->WorldScale();
    const Vector3 box = go->Get<engine::BoxCollider>()->Size();
    return {scale.x * box.x, scale.y * box.y, scale.z * box.z};
}
