#pragma once

#include <span>
#include <string_view>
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

/// An authored list of levels, in play order.
///
/// As JSON: `{"data": [{"isDemolish": false, "houseDatas": [{"type": "Brick", "floors": 2, "paintable": false}]}]}`.
/// A house type is the name of one of the types `Wood` to `Eiffel` (the city map's houses are never listed);
/// `floors` is 1 to `kMostFloors`, and 1 for the landmarks `BigBen`, `Pisa` and `Eiffel`, which have no storeys;
/// `isDemolish` and `paintable` may be left out (false).
struct LevelDataScriptableObject {
    /// A shorter list would leave no level to draw once the list is played through.
    static constexpr int kFewestLevels = 3;
    /// The slots of one plot.
    static constexpr int kMostHouses = 6;
    /// The house models are drawn up to this many storeys.
    static constexpr int kMostFloors = 4;

    std::vector<Level> data;

    /// Throws `std::runtime_error` saying which level and house are wrong and why, for a malformed list or one of
    /// fewer than `kFewestLevels` levels.
    static LevelDataScriptableObject FromJson(std::string_view text);
    /// The list shipped beside the program as `name`; throws as `FromJson`, and when the file cannot be read.
    static LevelDataScriptableObject Load(std::string_view name);
    /// The game's first levels, played when the shipped list is refused: a wood house, a brick house, and one of
    /// each.
    static LevelDataScriptableObject BuiltIn();
};
