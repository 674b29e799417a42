#include <stdexcept>
#include <string>

#include "Main/game/Level.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using testing::HasSubstr;

TEST(LevelListTest, TheShippedListHoldsAWoodHouseABrickHouseAndTwoHouses) {
    const LevelDataScriptableObject list = LevelDataScriptableObject::Load("Levels.json");
    ASSERT_EQ(list.data.size(), 3u);
    EXPECT_EQ(list.data[0].houseDatas.at(0).type, HouseType::Wood);
    EXPECT_EQ(list.data[1].houseDatas.at(0).type, HouseType::Brick);
    EXPECT_EQ(list.data[1].houseDatas.at(0).floors, 2);
    EXPECT_EQ(list.data[2].houseDatas.size(), 2u);
    EXPECT_FALSE(list.data[2].isDemolish);
}

TEST(LevelListTest, AMalformedListIsRefusedWithTheLevelAndTheReason) {
    const std::string wood = R"({"type": "Wood", "floors": 1})";
    const std::string level = R"({"houseDatas": [)" + wood + "]}";
    const std::string two = level + "," + level;
    const std::pair<std::string, std::string> cases[] = {
        {"[1, 2", "not JSON"},
        {R"({"levels": []})", "data is not a list"},
        {R"({"data": [)" + two + "]}", "2 levels, fewer than 3"},
        {R"({"data": [)" + two + R"(, {"houseDatas": []}]})", "level 3: houseDatas must list 1 to 6"},
        {R"({"data": [)" + two + R"(, {"houseDatas": [{"type": "Shed", "floors": 1}]}]})",
         R"(level 3, house 1: "Shed" is not a plot's house type)"},
        {R"({"data": [)" + two + R"(, {"houseDatas": [{"type": "BigBen", "floors": 1}]}]})", "not a plot's house"},
        {R"({"data": [)" + two + R"(, {"houseDatas": [)" + wood + R"(, {"type": "Brick", "floors": 0}]}]})",
         "level 3, house 2: floors must be"},
        {R"({"data": [)" + two + R"(, {"houseDatas": [{"type": "Brick", "floors": 1.5}]}]})", "floors must be"},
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
    EXPECT_EQ(LevelDataScriptableObject::FromJson(R"({"data": [)" + two + "," + level + "]}").data.size(), 3u);
    EXPECT_THROW(LevelDataScriptableObject::Load("No levels.json"), std::runtime_error);
}

}  // namespace
}  // namespace tests
