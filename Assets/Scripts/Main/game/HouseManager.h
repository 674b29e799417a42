#pragma once

#include <vector>

#include "Engine/Core/Quaternion.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

using engine::Ref;

class House;
struct Level;

/// Where one house stands, local to the house manager.
struct HouseSlot {
    engine::Vector3 pos;
    engine::Quaternion rot;

    HouseSlot() = default;
    HouseSlot(engine::Vector3 pos, engine::Quaternion rot) : pos(pos), rot(rot) {}
};

/// Lays the plot's houses out on slots under its own object; the children of that object are the houses in house
/// order.
class HouseManager : public engine::Component {
public:
    /// The house template, a `House` at its root.
    Ref<engine::Object> housePf;
    Ref<engine::Object> buildZonePf;
    /// The current plot's slots, refilled at every house set-up.
    std::vector<HouseSlot> predefinedSlots;

    /// Creates the level's houses; the result is in house-index order. Called by the level spawner's house set-up.
    std::vector<Ref<House>> Initialize(const Level& levelData, bool isBonusLevel);
    std::vector<Ref<House>> CrtWithSlots(int order);
    void CreateHalfCircle();
    /// A centred row of `count` slots at depth `startZ` and height `y`.
    std::vector<HouseSlot> CrtCenteredRow(int count, float startZ, float y);
    /// The rows that `count` houses take; read by the environment.
    int GetRowCount(int count);
    /// Half the width that a house of `type` takes in a row.
    static float GetHalfsizeByType(HouseType type);
};
