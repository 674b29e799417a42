#include "Main/game/LevelCheck.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Main/game/House.h"
#include "Main/game/Level.h"
#include "Main/game/MaterialStatus.h"
#include "Main/production/MachineManager.h"
#include "Other/Tools/Enums.h"

namespace {

/// With furniture on, every wood group of a house but a wood house's takes furniture and the plot has a furniture
/// machine, and a stone machine always has a brick machine before it: a plot offers more and its houses ask for
/// nothing else. So a plot that can be finished with furniture off can be finished with it on.
constexpr int kFurnitureOff = 0;

[[noreturn]] void Refuse(const std::string& where, const std::string& reason) {
    throw std::runtime_error("the level list is refused: " + where + ": " + reason);
}

void CheckHouse(const HouseData& house, const std::vector<MachineType>& offered, bool paintLevel,
                const std::string& where) {
    const engine::Ref<engine::Object> ground =
        engine::Templates::Load(std::string(House::ModelFolder(house.type)) + "/1");
    if (!ground) Refuse(where, "the " + std::string(NameOf(house.type)) + " house has no model to build");
    for (int i = House::FirstGroup(house); i < ground->ChildCount(); ++i) {
        const engine::Ref<engine::Object> group = ground->ChildAt(i);
        // Left out of this house.
        if (group->HasTag("Furniture") || (group->HasTag("PaintBall") && !paintLevel)) continue;
        const std::optional<MachineType> material = MaterialStatus::TypeOfTag(group->tag);
        if (!material)
            Refuse(where, "a part group of the " + std::string(NameOf(house.type)) + " house takes \"" + group->tag +
                              "\", which is no material");
        if (std::ranges::find(offered, *material) == offered.end())
            Refuse(where, "the " + std::string(NameOf(house.type)) + " house takes " + std::string(NameOf(*material)) +
                              ", which no machine of the plot makes");
    }
}

}  // namespace

void LevelCheck::Materials(const LevelDataScriptableObject& list) {
    for (std::size_t l = 0; l < list.data.size(); ++l) {
        const Level& level = list.data[l];
        const bool paintLevel = std::ranges::any_of(level.houseDatas, &HouseData::paintable);
        const std::vector<MachineType> offered = MachineManager::NeededTypes(level, kFurnitureOff, paintLevel);
        for (std::size_t h = 0; h < level.houseDatas.size(); ++h)
            CheckHouse(level.houseDatas[h], offered, paintLevel,
                       "level " + std::to_string(l + 1) + ", house " + std::to_string(h + 1));
    }
}
