#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../PlotFixture.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/MaterialStatus.h"
#include "Main/production/Inventory.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionGameObject.h"

namespace tests {

/// A part group tagged `tag` under `parent`: one hidden slot per height, each with its visible piece as child 0. A
/// `pieceTag` tags those pieces.
inline Ref<engine::Object> AddGroup(Ref<engine::Object> parent, const std::string& tag,
                                    const std::vector<float>& heights, const std::string& pieceTag = {}) {
    const Ref<engine::Object> group = parent->AddChild(tag);
    group->tag = tag;
    group->Add<MaterialStatus>();
    int i = 0;
    for (const float y : heights) {
        const Ref<engine::Object> slot = group->AddChild(tag + std::to_string(i++), {0, y, 0});
        slot->tag = tag;
        slot->AddChild(tag + " piece")->tag = pieceTag;
        slot->SetActive(false);
    }
    return group;
}

/// A house object laid out as the house template is, and the A/B record that the house reads.
class HouseTest : public GameStateTest {
protected:
    HouseTest() { engine::NewObject("A/B")->Add<ABTestManager>(); }

    static Ref<House> MakeHouse(int idx = 0) {
        const Ref<House> house = AddHouse(engine::NewObject("House"));
        house->idx = idx;
        return house;
    }

    /// The four templates of a house folder; `ground` and `storey` fill their sets, the roof goes on the group tagged
    /// `roofTag` at height `roofY`.
    static void RegisterModel(const std::string& folder, std::function<void(Ref<engine::Object>)> ground,
                              std::function<void(Ref<engine::Object>)> storey, std::string roofTag = "Brick",
                              float roofY = 6.38f) {
        RegisterHouseModel(folder, std::move(ground), std::move(storey), {.tag = std::move(roofTag), .y = roofY});
    }

    /// Stone (one slot), brick (two) and glass (one) on the ground; the storey set repeats them one storey up.
    static void RegisterPlainModel(const std::string& folder) {
        RegisterModel(
            folder,
            [](Ref<engine::Object> root) {
                AddGroup(root, "Stone", {0});
                AddGroup(root, "Brick", {0, 1});
                AddGroup(root, "Glass", {1});
            },
            [](Ref<engine::Object> root) {
                AddGroup(root, "Stone", {3.19f});
                AddGroup(root, "Brick", {3.19f, 4.19f});
                AddGroup(root, "Glass", {4.19f});
            });
    }

    static std::vector<std::string> GroupTags(Ref<House> house) {
        std::vector<std::string> tags;
        for (const Ref<engine::Object>& group : Childs(house->housemodel)) tags.push_back(group->tag);
        return tags;
    }

    static void SetProgress(MachineType type, std::vector<int> progresses) {
        A::SDM()->GetMachineData(type)->buildingProgresses = std::move(progresses);
    }
};

}  // namespace tests
