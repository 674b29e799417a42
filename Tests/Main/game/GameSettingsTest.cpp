/*
 * Opens, edits, saves and clears the data panel and compares three places: the controls, the saved
 * preferences and the static mirrors in `GameController`. The fixture builds rows of controls,
 * pairs each with a data key and hands the list to `GameSettings`. Opening the panel copies saved
 * values into the controls and mirrors, and saving goes the other way, from the controls to the
 * preferences and mirrors.
 */
#include "Main/game/GameSettings.h"

#include "../PlotFixture.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "Main/game/GameController.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using namespace engine;

/// A data panel with a row for each kind of control, and a game controller that does not lay out a plot.
class GameSettingsTest : public GameStateTest {
protected:
    explicit GameSettingsTest(Settings build = {.isDevelopmentBuild = true}) : GameStateTest(std::move(build)) {
        NewObject("GameController")->Add<GameController>()->SetEnabled(false);
        root = NewObject("Data");
        // The tree stays inactive until the component has its rows, so the component becomes
        // active with `datas` already filled.
        root->SetActive(false);
        const Ref<Object> panel = root->AddChild("Panel");
        opener = root->AddChild("Open");
        coin = Row(panel, Data::Coin, "InputField")->Add<InputField>();
        name = Row(panel, Data::PlayerName, "InputField")->Add<InputField>();
        score = Row(panel, Data::Score, "Slider")->Add<Slider>();
        score->maxValue = 100;
        vibration = Row(panel, Data::IsVibration, "Toggle")->Add<Toggle>();
        skin = Row(panel, Data::PlayerSkinIdx, "Dropdown")->Add<Dropdown>();
        skin->AddOptions({"0", "1", "2", "3"});
        settings = root->Add<GameSettings>();
        settings->datas = rows;
        root->SetActive(true);
    }

    // Records the pair in `rows` and returns the bare control, to which the caller adds the
    // matching UI component. Rows made after `datas` is assigned would not reach the panel.
    Ref<Object> Row(Ref<Object> panel, Data key, const char* kind) {
        const Ref<Object> control = panel->AddChild(kind);
        rows.push_back({key, control});
        return control;
    }

    std::vector<PlayerPrefsData> rows;
    Ref<Object> root;
    Ref<Object> opener;
    Ref<InputField> coin;
    Ref<InputField> name;
    Ref<Slider> score;
    Ref<Toggle> vibration;
    Ref<Dropdown> skin;
    Ref<GameSettings> settings;
};

TEST_F(GameSettingsTest, ThePanelShowsTheSavedValuesNotStaleMirrorsAndSaveWritesEveryRow) {
    EXPECT_FALSE(settings->panelSettings->IsActiveSelf());
    EXPECT_TRUE(opener->IsActiveSelf()) << "a development build";
    // The mirror starts at 50 while 900 is saved below, so a panel that showed the old mirror
    // would give the wrong amount.
    GameController::Coin = 50;
    Set(Data::Coin, 900);
    Set(Data::PlayerName, std::string("Ada"));
    Set(Data::Score, 12.5f);
    Set(Data::PlayerSkinIdx, 2);
    GameController::State = GameState::Playing;

    // The same call opens and closes the panel. On closing it brings back the state it found,
    // `Playing`, and the time scale of 1.
    settings->Settings();
    EXPECT_TRUE(settings->panelSettings->IsActiveSelf());
    EXPECT_EQ(GameController::State, GameState::Settings);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(coin->GetText(), "900");
    EXPECT_EQ(GameController::Coin, 900);
    EXPECT_EQ(name->GetText(), "Ada");
    EXPECT_EQ(score->Value(), 12.5f);
    EXPECT_TRUE(vibration->IsOn());
    EXPECT_EQ(skin->Value(), 2);

    // A reader that stopped at the first bad character would take 12 from this; the whole text has
    // to count as unreadable.
    coin->SetText("12x");
    name->SetText("Grace");
    score->SetValue(40);
    vibration->SetIsOn(false);
    skin->SetValue(3);
    settings->Save();
    EXPECT_EQ(I(Data::Coin), 0) << "a text that is no number is 0";
    EXPECT_EQ(GameController::Coin, 0);
    EXPECT_EQ(Str(Data::PlayerName), "Grace");
    EXPECT_EQ(F(Data::Score), 40);
    EXPECT_FALSE(B(Data::IsVibration));
    EXPECT_EQ(I(Data::PlayerSkinIdx), 3);

    settings->Settings();
    EXPECT_FALSE(settings->panelSettings->IsActiveSelf());
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(GameSettingsTest, ClearLeavesTheDefaultsInTheRowsAndFieldsAndOnlyTheMachineRecordsSaved) {
    Set(Data::Coin, 900);
    Set(Data::Level, 7);
    GameController::Coin = 900;
    settings->Show();
    settings->Clear();
    settings->Done();
    EXPECT_EQ(coin->GetText(), "50");
    EXPECT_EQ(GameController::Coin, 50);
    EXPECT_EQ(GameController::PlayerName, "Player");
    // The field shows 50 although no key exists: defaults are displayed without being written.
    EXPECT_FALSE(Preferences::HasKey("Coin"));
    EXPECT_FALSE(Preferences::HasKey("Level"));
    EXPECT_TRUE(Preferences::HasKey("MachineDatas"));
}

TEST_F(GameSettingsTest, ARowWithoutAFieldLogsAnErrorAndTheOthersStillWork) {
    // The row without a field goes first, so the coin row behind it proves that loading carries on
    // after the error.
    rows.insert(rows.begin(), {Data::MachineDatas, root->ChildAt(0)->AddChild("InputField")});
    rows.front().go->Add<InputField>();
    settings->datas = rows;
    Set(Data::Coin, 321);
    settings->Show();
    EXPECT_EQ(coin->GetText(), "321");
    EXPECT_EQ(host.TakeErrors().size(), 1u);
    settings->Done();
}

// Reuses the whole fixture with default build settings, so the development flag is what differs.
class ReleaseGameSettingsTest : public GameSettingsTest {
protected:
    ReleaseGameSettingsTest() : GameSettingsTest(Settings{}) {}
};

TEST_F(ReleaseGameSettingsTest, AReleaseBuildKeepsTheOpeningButtonHidden) {
    EXPECT_FALSE(opener->IsActiveSelf());
    EXPECT_FALSE(settings->panelSettings->IsActiveSelf());
}

}  // namespace
}  // namespace tests
