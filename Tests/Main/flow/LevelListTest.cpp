/*
 * Checks level lists at three depths: the shipped list against how its levels should grow, the
 * JSON reader against malformed text, and the material check against house models that the test
 * registers. A list goes from text through LevelDataScriptableObject into LevelCheck::Materials,
 * and both refuse it by throwing a runtime_error that words the fault, so the tests look for a
 * part of that text. LevelSpawner::LoadLevelList instead logs the refusal and returns the built-in
 * levels.
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Main/game/Level.h"
#include "Main/game/LevelCheck.h"
#include "Main/game/LevelSpawner.h"
#include "Other/Tools/Enums.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using testing::HasSubstr;

/// The first time a level brings something: a house type, more houses, more floors, paint or demolition.
std::vector<std::string> NewThings(const Level& level, std::set<HouseType>& types, std::size_t& houses, int& floors,
                                   bool& paint, bool& demolish) {
    // The references carry what earlier levels have shown and are raised in passing, so the
    // function must run once per level, in list order. If two houses were the most so far, a level
    // of three houses of known types and heights gives just "3 houses", and the same level again
    // gives nothing.
    std::vector<std::string> news;
    for (const HouseData& house : level.houseDatas) {
        if (types.insert(house.type).second) news.emplace_back(NameOf(house.type));
        if (house.floors > floors) news.push_back(std::to_string(house.floors) + " floors");
        floors = std::max(floors, house.floors);
        if (house.paintable && !paint) news.emplace_back("paint");
        paint = paint || house.paintable;
    }
    if (level.houseDatas.size() > houses) news.push_back(std::to_string(level.houseDatas.size()) + " houses");
    houses = std::max(houses, level.houseDatas.size());
    if (level.isDemolish && !demolish) news.emplace_back("demolition");
    demolish = demolish || level.isDemolish;
    return news;
}

TEST(LevelListTest, TheShippedListGrowsFromACabinToSixHousesOneNewThingAtATime) {
    const LevelDataScriptableObject list = LevelDataScriptableObject::Load("Levels.json");
    ASSERT_EQ(list.data.size(), 30u);
    // The first three levels stay as the play tests know them.
    ASSERT_EQ(list.data[0].houseDatas.size(), 1u);
    EXPECT_EQ(list.data[0].houseDatas[0].type, HouseType::Wood);
    EXPECT_EQ(list.data[0].houseDatas[0].floors, 1);
    EXPECT_EQ(list.data[1].houseDatas.at(0).type, HouseType::Brick);
    EXPECT_EQ(list.data[1].houseDatas.at(0).floors, 2);
    ASSERT_EQ(list.data[2].houseDatas.size(), 2u);
    EXPECT_EQ(list.data[2].houseDatas[0].type, HouseType::Wood);
    EXPECT_EQ(list.data[2].houseDatas[1].type, HouseType::Brick);

    std::set<HouseType> types;
    std::size_t houses = 0;
    int floors = 0;
    bool paint = false;
    bool demolish = false;
    int firstPaint = 0;
    int firstDemolition = 0;
    int sixes = 0;
    for (std::size_t i = 0; i < list.data.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        const std::vector<std::string> news = NewThings(list.data[i], types, houses, floors, paint, demolish);
        // The first two levels are collected but not limited: the first alone brings its type, its
        // floor and its house, as nothing was seen before it. Skipping the call for them would
        // charge their news to level 3.
        if (level >= 3) {
            EXPECT_LE(news.size(), 1u) << "level " << level << " brings " << testing::PrintToString(news);
        }
        // Zero stands for not met yet, so the first level with paint is kept, and the checks after
        // the loop fail if paint never comes.
        if (paint && firstPaint == 0) firstPaint = level;
        if (demolish && firstDemolition == 0) firstDemolition = level;
        if (list.data[i].houseDatas.size() == 6) ++sixes;
        for (const HouseData& house : list.data[i].houseDatas) {
            // This leans on the enum's order: types from BigBen on count as landmarks, and a level
            // above 20 means index 20 or later.
            if (house.type >= HouseType::BigBen) {
                EXPECT_GT(level, 20) << NameOf(house.type) << " is a late landmark";
            }
        }
    }
    EXPECT_GE(firstPaint, 1);
    EXPECT_LT(firstPaint, 10);
    EXPECT_GE(firstDemolition, 1);
    EXPECT_LT(firstDemolition, 10);
    EXPECT_GE(list.data.back().houseDatas.size(), 5u);
    EXPECT_GE(sixes, 2);
    EXPECT_LT(sixes, 10);
    // Types ordered before Meta1 must each turn up somewhere in the list and those from Meta1 on
    // must not, so a type added before Meta1 needs a level too.
    for (HouseType type : kMembers<HouseType>) EXPECT_EQ(types.contains(type), type < HouseType::Meta1) << NameOf(type);
}

TEST(LevelListTest, AMalformedListIsRefusedWithTheLevelAndTheReason) {
    const std::string wood = R"({"type": "Wood", "floors": 1})";
    const std::string level = R"({"houseDatas": [)" + wood + "]}";
    const std::string two = level + "," + level;
    // Two good levels come first, so the list is long enough and the fault under test sits in
    // level 3.
    const auto third = [&](const std::string& houses) {
        return R"({"data": [)" + two + R"(, {"houseDatas": [)" + houses + "]}]}";
    };
    // The messages count levels and houses from 1. Meta2 is a real HouseType but not one that a
    // plot may list, and Pisa fails with 2 floors although 2 lies in the range of 1 to 4, since a
    // landmark has no storeys.
    const std::pair<std::string, std::string> cases[] = {
        {"[1, 2", "not JSON"},
        {R"({"levels": []})", "data is not a list"},
        {R"({"data": [)" + two + "]}", "2 levels, fewer than 3"},
        {R"({"data": [)" + two + R"(, {"houseDatas": []}]})", "level 3: houseDatas must list 1 to 6"},
        {third(R"({"type": "Shed", "floors": 1})"), R"(level 3, house 1: "Shed" is not a plot's house type)"},
        {third(R"({"type": "Meta2", "floors": 1})"), R"("Meta2" is not a plot's house type)"},
        {third(wood + R"(, {"type": "Brick", "floors": 0})"), "level 3, house 2: floors must be"},
        {third(R"({"type": "Brick", "floors": 5})"), "floors must be a whole number from 1 to 4"},
        {third(R"({"type": "Brick", "floors": 1.5})"), "floors must be"},
        {third(R"({"type": "Pisa", "floors": 2})"), "level 3, house 1: the Pisa landmark has no storeys"},
        {R"({"data": [)" + two + R"(, {"isDemolish": 1, "houseDatas": [)" + wood + "]}]}",
         "level 3: isDemolish is not true or false"},
    };
    for (const auto& [text, reason] : cases) {
        try {
            LevelDataScriptableObject::FromJson(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason)) << text;
        }
    }
    // The accepting side of two limits: three levels are just enough, and a landmark passes with
    // one floor.
    EXPECT_EQ(LevelDataScriptableObject::FromJson(R"({"data": [)" + two + "," + level + "]}").data.size(), 3u);
    EXPECT_EQ(LevelDataScriptableObject::FromJson(third(R"({"type": "Eiffel", "floors": 1})")).data.size(), 3u);
}

/// House models of a few part groups, each tagged with its material.
class LevelCheckTest : public EngineTest {
protected:
    static void Model(const std::string& folder, const std::vector<std::string>& tags) {
        // The tags are captured by value because the builder can run after this call has returned,
        // when the caller's list is gone. Their order counts, since a low house can leave out its
        // first group.
        engine::Templates::Register(folder + "/1", [tags](engine::Ref<engine::Object> root) {
            for (const std::string& tag : tags) root->AddChild(tag)->tag = tag;
        });
    }
};

TEST_F(LevelCheckTest, APlotWhoseHouseTakesAMaterialNoMachineMakesIsRefused) {
    // A low brick house leaves out its first group, so its steel is asked for only from three floors up.
    Model("House/BrickHouse", {"Metal", "Brick", "Wood"});
    // Steel in the wrong place: a low wide brick house keeps it, but its plot has no steel machine.
    Model("House/Brick2House", {"Brick", "Metal", "Wood"});
    // Glass makes this model depend on its neighbours: the block house is refused beside a wood
    // house and accepted beside a glass house.
    Model("House/BlockHouse", {"Brick", "Block", "Glass"});
    Model("House/GlassHouse", {"Brick", "Metal", "Glass", "Wood"});
    Model("House/WoodHouse", {"Wood", "Furniture", "PaintBall"});
    Model("House/Wood2House", {"Wood", "Sand"});

    // The cabins use the wood model with its PaintBall group but are not paintable, so they pass
    // as levels 1 and 2 and leave the fault to level 3.
    const std::string cabin = R"({"houseDatas": [{"type": "Wood", "floors": 1}]})";
    const auto list = [&](const std::string& houses) {
        return LevelDataScriptableObject::FromJson(R"({"data": [)" + cabin + "," + cabin + R"(, {"houseDatas": [)" +
                                                   houses + "]}]}");
    };
    const std::pair<std::string, std::string> refused[] = {
        {R"({"type": "Brick2x", "floors": 2})", "level 3, house 1: the Brick2x house takes Metal, which no machine"},
        {R"({"type": "Wood", "floors": 1}, {"type": "Block", "floors": 2})",
         "level 3, house 2: the Block house takes Glass"},
        {R"({"type": "Wood2x", "floors": 1})", R"(the Wood2x house takes "Sand", which is no material)"},
        {R"({"type": "Wood", "floors": 1}, {"type": "EuropeanHouse", "floors": 2})",
         "level 3, house 2: the EuropeanHouse house has no model to build"},
    };
    for (const auto& [houses, reason] : refused) {
        try {
            LevelCheck::Materials(list(houses));
            ADD_FAILURE() << "accepted: " << houses;
        } catch (const std::runtime_error& error) {
            EXPECT_THAT(error.what(), HasSubstr(reason)) << houses;
        }
    }
    const std::string accepted[] = {
        R"({"type": "Brick", "floors": 2}, {"type": "Brick", "floors": 3})",
        // The glass house's plot makes glass for the block house beside it too.
        R"({"type": "Block", "floors": 2}, {"type": "Glass", "floors": 2})",
        // Paint balls are built on paint levels only, and those have a paint machine.
        R"({"type": "Wood", "floors": 2, "paintable": true})",
    };
    for (const std::string& houses : accepted) EXPECT_NO_THROW(LevelCheck::Materials(list(houses))) << houses;
}

TEST_F(LevelCheckTest, ARefusedListLeavesTheGameOnItsBuiltInLevels) {
    // The name matches no file, so loading fails; the failure is logged with that name and three
    // built-in levels come back instead of an exception.
    const LevelDataScriptableObject list = LevelSpawner::LoadLevelList("No levels.json");
    EXPECT_THAT(host.TakeErrors(), testing::ElementsAre(HasSubstr("No levels.json")));
    ASSERT_EQ(list.data.size(), 3u);
    EXPECT_EQ(list.data[0].houseDatas.at(0).type, HouseType::Wood);
    EXPECT_EQ(list.data[2].houseDatas.size(), 2u);
}

}  // namespace
}  // namespace tests
