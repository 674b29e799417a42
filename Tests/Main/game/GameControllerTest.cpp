/*
 * Exercises the game controller and its saved data: key defaults, the city map text, the state
 * predicates, creation on demand and rumble playback. The map text under `NewMetaData` is a row of
 * 75 cells, each two digits and a comma, and the map tests compare single entries as well as the
 * text itself. Game state and the vibration switch are static members of `GameController`, so
 * tests set them directly.
 */
#include "Main/game/GameController.h"

#include "../PlotFixture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Preferences.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/A.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class GameControllerTest : public GameStateTest {
protected:
    /// The rumble pulses of the next frames, each with the frame that handed it out.
    std::vector<std::pair<int, int>> Pulses(int frames) {
        std::vector<std::pair<int, int>> pulses;
        for (int frame = 0; frame < frames; ++frame) {
            host.Step();
            for (int pulse : host.Runtime().Rumble()) pulses.emplace_back(frame, pulse);
        }
        return pulses;
    }
};

TEST_F(GameControllerTest, EveryKeyHasADefaultThatANeverWrittenKeyReads) {
    for (Data key : kMembers<Data>) EXPECT_NE(DefaultOf(key), nullptr) << NameOf(key);

    const std::pair<Data, SavedValue> defaults[] = {
        {Data::IsWin, true},      {Data::Score, 0.0f},          {Data::Level, 1},
        {Data::Coin, 50},         {Data::LevelIdx, -1},         {Data::PlayerRank, 103000},
        {Data::Sell, 50},         {Data::PlayerName, "Player"}, {Data::IsVibration, true},
        {Data::IsSoundOn, true},  {Data::IsBonusLevel, false},  {Data::UnlockedHatSkins, "0"},
        {Data::MachineDatas, ""}, {Data::PlayerSpeedLvl, 1},    {Data::UnlockedGridSlots, 1},
    };
    for (const auto& [key, expected] : defaults) EXPECT_EQ(Read(key), expected) << NameOf(key);
    EXPECT_EQ(Str(Data::NewMetaData).size(), 225u);
}

TEST_F(GameControllerTest, CityMapEntriesAreReadAndSavedInPlace) {
    const Ref<GameController> gc = A::GC();
    EXPECT_EQ(gc->GetMetaData(0), 0);
    EXPECT_EQ(gc->GetMetaData(74), 0);
    EXPECT_EQ(gc->GetMetaCount(), 0);

    gc->SaveMetaData(4, 7);
    const std::string text = Str(Data::NewMetaData);
    EXPECT_EQ(text.size(), 225u);
    // Entry n starts at character 3n, so these six characters are entries 3 and 4.
    EXPECT_EQ(text.substr(9, 6), "00,07,");
    EXPECT_EQ(gc->GetMetaData(4), 7);

    // Entries run from 0 to 74. An index past them is ignored, whereas a negative index or a value
    // outside two digits throws and leaves the text as it was.
    gc->SaveMetaData(75, 9);
    EXPECT_EQ(Str(Data::NewMetaData), text) << "an index past the end changes nothing";
    EXPECT_THROW(gc->SaveMetaData(1, 100), std::out_of_range);
    EXPECT_THROW(gc->SaveMetaData(1, -1), std::out_of_range);
    EXPECT_THROW(gc->SaveMetaData(-1, 1), std::out_of_range);
    EXPECT_EQ(Str(Data::NewMetaData), text);
}

TEST_F(GameControllerTest, OnlyTheFirstTenHousesCountAsBought) {
    const Ref<GameController> gc = A::GC();
    // House n has its flag at entry 2n - 2, which puts the tenth house at 18 and the eleventh at
    // 20.
    for (int entry : {0, 2, 3, 18, 20}) gc->SaveMetaData(entry, 1);
    gc->SaveMetaData(4, 11);
    EXPECT_EQ(gc->GetMetaCount(), 3) << "entries 0, 2 and 18; 3 is hammers, 20 is house 11, 11 is not 1";
}

TEST_F(GameControllerTest, AGarbledProgressTextReadsZeroWhereItCannotBeReadAndIsSavedWhole) {
    const Ref<GameController> gc = A::GC();
    // Writes the text directly to reach a state that `SaveMetaData` would not produce: three
    // cells, the middle one unreadable.
    Preferences::SetString("NewMetaData", "12,x4,05");
    EXPECT_EQ(gc->GetMetaData(0), 12);
    EXPECT_EQ(gc->GetMetaData(1), 0);
    EXPECT_EQ(gc->GetMetaData(2), 5);
    EXPECT_EQ(gc->GetMetaData(3), 0);
    EXPECT_EQ(gc->GetMetaData(-1), 0);

    // Saving one entry rewrites the whole text: the unreadable cell becomes 00, and the missing
    // ones are filled in up to 75.
    gc->SaveMetaData(3, 42);
    const std::string text = Str(Data::NewMetaData);
    ASSERT_EQ(text.size(), 225u);
    EXPECT_EQ(text.substr(0, 15), "12,00,05,42,00,");
}

TEST_F(GameControllerTest, EachStatePredicateAnswersForItsOwnState) {
    using Predicate = bool (*)();
    const std::pair<GameState, std::pair<Predicate, Predicate>> predicates[] = {
        {GameState::Starting, {A::IsStarting, MB::IsStarting}},
        {GameState::Playing, {A::IsPlaying, MB::IsPlaying}},
        {GameState::Pause, {A::IsPause, MB::IsPause}},
        {GameState::LevelCompleted, {A::IsLevelCompleted, MB::IsLevelCompleted}},
        {GameState::GameOver, {A::IsGameOver, MB::IsGameOver}},
        {GameState::Settings, {A::IsSettings, MB::IsSettings}},
        {GameState::Shifting, {A::IsShifting, MB::IsShifting}},
    };
    for (const auto& [state, ignored] : predicates) {
        GameController::State = state;
        // Asks all seven questions in each of the seven states, so a predicate that also answers
        // for a neighbouring state fails.
        for (const auto& [own, test] : predicates) {
            EXPECT_EQ(test.first(), own == state) << NameOf(state) << " asked " << NameOf(own);
            EXPECT_EQ(test.second(), own == state) << NameOf(state) << " asked " << NameOf(own);
        }
    }
}

TEST_F(GameControllerTest, AMissingControllerIsMadeOnceAndKept) {
    Scenes::Register("Main", [](SceneBuilder& scene) { scene.Add("Ground"); });
    const Ref<GameController> gc = A::GC();
    EXPECT_EQ(gc->Owner()->name, "GameController");
    // The controller was made before this load, so getting the same one afterwards shows that it
    // outlives a scene change.
    Scenes::Load("Main");
    host.Step();
    EXPECT_EQ(A::GC(), gc);
    // No house models are registered here, so the level list is refused too.
    EXPECT_THAT(host.TakeErrors(), testing::SizeIs(2)) << "its start finds no plot to lay out in this scene";
}

TEST_F(GameControllerTest, HapticPresetsPlayOnlyWhileTheSwitchIsOn) {
    host.input.elapsed = 1.0f / 64;
    // The static switch is still off here, even though the saved key defaults to true.
    A::Vibrate(Vib::Light);
    EXPECT_THAT(Pulses(3), IsEmpty());

    GameController::IsVibration = true;
    // Frames last 15.625 ms. A pattern begins with a pause, and Error's last 20 ms are one more.
    const std::pair<Vib, std::vector<std::pair<int, int>>> presets[] = {
        {Vib::Light, {{0, 10}}},   {Vib::Medium, {{0, 15}}}, {Vib::Heavy, {{0, 20}}},   {Vib::Success, {{1, 20}}},
        {Vib::Warning, {{0, 10}}}, {Vib::Error, {{1, 20}}},  {static_cast<Vib>(6), {}},
    };
    // Eight frames span 125 ms, so a late or repeated pulse within that time would show up. The
    // cast value 6 lies outside the six presets named here and must play nothing.
    for (const auto& [preset, expected] : presets) {
        A::Vibrate(preset);
        EXPECT_EQ(Pulses(8), expected) << NameOf(preset);
    }
}

}  // namespace
}  // namespace tests
