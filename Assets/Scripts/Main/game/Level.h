#pragma once

#include <span>
#include <vector>

#include "Main/Enum.h"

/// One house of a plot as the level lists author it.
struct HouseData {
    HouseType type = HouseType::Wood;
    /// Storeys.
    int floors = 0;
    /// Any paintable house makes the whole level a paint level.
    bool paintable = false;

    HouseData() = default;
    HouseData(HouseType type, int floors, bool paintable) : type(type), floors(floors), paintable(paintable) {}
};

/// One plot: its houses in house-index order.
struct Level {
    std::vector<HouseData> houseDatas;
    /// An old building must be blown up before the houses can be built.
    bool isDemolish = false;

    Level() = default;
    Level(bool isDemolish, std::span<const HouseData> houseDatas)
        : houseDatas(houseDatas.begin(), houseDatas.end()), isDemolish(isDemolish) {}
};

/// An authored list of levels.
struct LevelDataScriptableObject {
    std::vector<Level> data;
};
