#include "Other/Extentions/ExtensionData.h"

#include "Engine/Storage/Preferences.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class ExtensionDataTest : public EngineTest {};

TEST_F(ExtensionDataTest, EachKindIsStoredUnderTheKeyNameInThePreferenceKindOfItsDefault) {
    Set(Data::IsWin, false);
    Set(Data::Coin, 75);
    Set(Data::Score, 2.5f);
    Set(Data::PlayerName, "Ada");
    EXPECT_EQ(Preferences::GetInt("IsWin", -1), 0);
    EXPECT_EQ(Preferences::GetInt("Coin"), 75);
    EXPECT_EQ(Preferences::GetFloat("Score"), 2.5f);
    EXPECT_EQ(Preferences::GetString("PlayerName"), "Ada");

    EXPECT_FALSE(B(Data::IsWin));
    EXPECT_EQ(I(Data::Coin), 75);
    EXPECT_EQ(F(Data::Score), 2.5f);
    EXPECT_EQ(Str(Data::PlayerName), "Ada");

    Set(Data::PlayerName, nullptr);
    EXPECT_EQ(Str(Data::PlayerName), "") << "no text is stored as an empty one";
}

TEST_F(ExtensionDataTest, ABoolIsTrueOnlyForAStoredOne) {
    const std::pair<int, bool> cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& [stored, expected] : cases) {
        Preferences::SetInt("IsVibration", stored);
        EXPECT_EQ(B(Data::IsVibration), expected) << stored;
    }
}

TEST_F(ExtensionDataTest, ValuesOfAnotherKindAreRefusedAndStoredOnesReadAsTheDefault) {
    Set(Data::Score, 1.5f);
    EXPECT_THROW(Set(Data::Score, 5), WrongKind);
    EXPECT_THROW(Set(Data::Coin, true), WrongKind);
    EXPECT_THROW(Set(Data::Level, nullptr), WrongKind);
    EXPECT_EQ(F(Data::Score), 1.5f) << "a refused write leaves the value";
    EXPECT_THROW(Get<float>(Data::Coin), WrongKind) << "an int key does not widen to float";
    EXPECT_THROW(Get<std::string>(Data::Coin), WrongKind);

    Preferences::SetString("Coin", "lots");
    Preferences::SetFloat("IsWin", 0);
    EXPECT_EQ(I(Data::Coin), 50);
    EXPECT_TRUE(B(Data::IsWin));
}

TEST_F(ExtensionDataTest, ANumberOutsideTheKeysIsIgnoredOnWritingAndHasNoValue) {
    const auto unknown = static_cast<Data>(200);
    Set(unknown, 3);
    EXPECT_FALSE(Preferences::HasKey(""));
    EXPECT_EQ(Str(unknown), "");
    EXPECT_THROW(I(unknown), std::out_of_range);
}

TEST_F(ExtensionDataTest, VectorAndColourKindsGoThroughTheirTextForms) {
    const SavedValue position = Vector3{1, 2, 3};
    EXPECT_EQ(ReadSaved("Spot", position), position) << "never written: the default";
    WriteSaved("Spot", position, Vector3{0.5f, -2.25f, 3});
    EXPECT_EQ(Preferences::GetString("Spot"), "(0.5, -2.25, 3)");
    EXPECT_EQ(ReadSaved("Spot", position).As<Vector3>(), (Vector3{0.5f, -2.25f, 3}));
    EXPECT_THROW(WriteSaved("Spot", position, Vector3Int{1, 2, 3}), WrongKind);

    const SavedValue tint = Color{0.12345f, 1, 0, 1};
    EXPECT_EQ(ReadSaved("Tint", tint).As<Color>(), (Color{0.123f, 1, 0, 1})) << "the default through its text";
    WriteSaved("Tint", tint, Color{1, 0.5f, 0, 1});
    EXPECT_EQ(Preferences::GetString("Tint"), "RGBA(1.000, 0.500, 0.000, 1.000)");

    Preferences::SetString("Cell", "(1.5, 2)");
    EXPECT_THROW(ReadSaved("Cell", Vector2Int{}), std::invalid_argument);
}

}  // namespace
}  // namespace tests
