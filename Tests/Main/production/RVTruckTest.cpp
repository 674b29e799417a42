/*
 * Checks the truck's arithmetic: what a level's houses need, in which order the needs are listed,
 * and where each loaded pack is put. NeedsOf turns houses into amounts per machine type,
 * OrderedNeeds sorts whatever MachineData holds, and SpawnMaterial moves a running spot forward
 * with each pack. The truck's fields are filled by hand and no frames are stepped.
 */
#include "Main/production/RVTruck.h"

#include <map>

#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using Needs = std::vector<std::pair<MachineType, float>>;

// Only the houses are set; the level's other fields keep their defaults.
Level LevelOf(std::vector<HouseData> houses) {
    Level level;
    level.houseDatas = std::move(houses);
    return level;
}

/// The needs above zero, by type.
std::map<MachineType, float> Positive(const Needs& needs) {
    std::map<MachineType, float> positive;
    for (const auto& [type, need] : needs)
        if (need > 0) positive[type] = need;
    return positive;
}

class RVTruckTest : public EngineTest {};

// Needs grow with the storeys, and each storey adds 0.7 wood. Three brick storeys need 3 brick, 3
// x 0.5 = 1.5 metal and 3 x 0.7 = 2.1 wood. A house type outside the enum counts as 5 brick a
// storey, and a house without storeys needs nothing.
TEST_F(RVTruckTest, EachStoreyAddsItsHouseTypesNeedsAndWood) {
    using M = MachineType;
    struct Case {
        HouseData house;
        std::map<MachineType, float> needs;
    };
    const Case cases[] = {
        {{HouseType::Brick, 2, false}, {{M::Brick, 2}, {M::Wood, 1.4f}}},
        // From three storeys up, brick houses need a metal frame.
        {{HouseType::Brick, 3, false}, {{M::Brick, 3}, {M::Metal, 1.5f}, {M::Wood, 2.1f}}},
        {{HouseType::Glass2x, 2, false}, {{M::Glass, 3}, {M::Metal, 1}, {M::Wood, 1.4f}}},
        {{HouseType::Meta1, 1, false}, {{M::Brick1_3, 4}, {M::Brick1_2, 2}, {M::Brick1_1, 1}, {M::Wood, 0.7f}}},
        {{static_cast<HouseType>(99), 1, false}, {{M::Brick, 5}, {M::Wood, 0.7f}}},
        {{HouseType::Wood, 0, false}, {}},
    };
    for (const Case& c : cases) {
        const std::map<MachineType, float> needs = Positive(RVTruck::NeedsOf(LevelOf({c.house})));
        // Equal sizes are required first, so a need that the case does not list fails here instead
        // of passing unseen in the loop.
        ASSERT_EQ(needs.size(), c.needs.size()) << static_cast<int>(c.house.type);
        for (const auto& [type, need] : c.needs) EXPECT_NEAR(needs.at(type), need, 1e-5f) << NameOf(type);
    }
}

TEST_F(RVTruckTest, TheListAndTheUnloadingGoFromTheSmallestNeedWithTiesInTheirFirstOrder) {
    const Ref<RVTruck> truck = NewObject("Offer")->Add<RVTruck>();
    truck->MachineData = RVTruck::NeedsOf(LevelOf({{HouseType::Brick, 3, false}}));
    std::vector<MachineType> order;
    for (const auto& [type, need] : truck->OrderedNeeds())
        if (need > 0) order.push_back(type);
    EXPECT_EQ(order, (std::vector{MachineType::Metal, MachineType::Wood, MachineType::Brick}));

    // Block and Wood tie at 1 and must keep the order they have here, which takes a stable sort;
    // Glass with 2 goes last although it was first.
    truck->MachineData = {{MachineType::Glass, 2}, {MachineType::Block, 1}, {MachineType::Wood, 1}};
    std::vector<MachineType> tied;
    for (const auto& [type, need] : truck->OrderedNeeds()) tied.push_back(type);
    EXPECT_EQ(tied, (std::vector{MachineType::Block, MachineType::Wood, MachineType::Glass}));
    EXPECT_EQ(RVTruck::PiecesPerPack(MachineType::Block), 12);
    EXPECT_EQ(RVTruck::PiecesPerPack(MachineType::Glass), 24);
    EXPECT_EQ(RVTruck::PiecesPerPack(MachineType::Stone), 27);
}

TEST_F(RVTruckTest, PacksFillARowBackwardsThenStartALayerAboveAtTheFront) {
    const Ref<RVTruck> truck = NewObject("Offer")->Add<RVTruck>();
    truck->FreeMaterials = NewObject("Load");
    const Ref<Object> pack = NewObject("Pack");
    // The piece has an offset of its own, so the checks below show that the load's shift is added
    // to it and does not replace it.
    pack->AddChild("Piece", {0.5f, 0.2f, -0.4f});
    // The list is indexed by the type's value, so it needs a slot for each value up to Glass2.
    truck->Materials.assign(static_cast<int>(MachineType::Glass2) + 1, pack);

    // The spot after each pack. Packs are 0.8 apart and the sixth, placed at 4.0, fills the row
    // and sends the spot back to 0.
    const std::vector<float> spots{0.8f, 1.6f, 2.4f, 3.2f, 4.0f, 0};
    for (float spot : spots) {
        truck->SpawnMaterial(static_cast<int>(MachineType::Wood));
        EXPECT_NEAR(truck->CurrentSpot, spot, 1e-5f);
    }
    // The height runs downwards and is subtracted: -1.2 lifts the next layer by 1.2, so the
    // seventh piece lies at y = 0.2 + 1.2 and back at the row's front.
    EXPECT_NEAR(truck->CurrentSpotY, -1.2f, 1e-5f);
    truck->SpawnMaterial(static_cast<int>(MachineType::Wood));
    const Ref<Object> sixth = truck->FreeMaterials->ChildAt(5);
    const Ref<Object> seventh = truck->FreeMaterials->ChildAt(6);
    EXPECT_NEAR(sixth->LocalPosition().z, -0.4f - 4.0f, 1e-5f);
    EXPECT_NEAR(seventh->LocalPosition().z, -0.4f, 1e-5f);
    EXPECT_NEAR(seventh->LocalPosition().y, 0.2f + 1.2f, 1e-5f);

    // Paint, furniture and cement packs share one spot.
    truck->SpawnMaterial(static_cast<int>(MachineType::Cement));
    // The seventh wood pack already moved the spot to 0.8, so an unchanged 0.8 shows that cement
    // and paint do not advance the row.
    EXPECT_NEAR(truck->CurrentSpot, 0.8f, 1e-5f);
    truck->SpawnMaterial(static_cast<int>(MachineType::Paint));
    EXPECT_NEAR(truck->CurrentSpot, 0.8f, 1e-5f);
}

}  // namespace
}  // namespace tests
