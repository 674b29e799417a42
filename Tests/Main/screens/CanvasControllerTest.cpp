/*
 * Drives the canvas controller through its screens: menu, HUD, pause, results, boost timers and
 * loading overlay. The fixture wires only a menu and a HUD and steps no frame, so a test can add
 * optional parts before the first host.Step runs the controller's start. After that, tests call
 * the controller directly or change the static GameController state, step time, and read active
 * flags, texts and the time scale. Waits and countdowns advance only with the stepped frames.
 */
#include "Main/screens/CanvasController.h"

#include "Engine/UI/InputField.h"
#include "Main/screens/FormatTxt.h"
#include "Main/screens/GameOver.h"
#include "Main/screens/HudTime.h"
#include "Main/screens/LoadingScreen.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

class CanvasControllerTest : public ScreensTest {
protected:
    CanvasControllerTest() {
        menu = NewObject("Menu");
        hud = NewObject("Hud");
        cc = NewObject("Canvas")->Add<CanvasController>();
        cc->menu = menu;
        cc->hud = hud;
    }

    // The pause screen is optional: a test that skips this call leaves cc->pause empty, and
    // pausing then has no effect.
    Ref<Object> NewPause() { return cc->pause = NewObject("Pause"); }

    /// Boost buttons 0 to 4, each with its timer text.
    std::vector<Ref<Text>> NewBoostButtons() {
        // The position in the returned vector equals the child position of the button, which is
        // the index that CountDown takes.
        cc->RVButtons = NewObject("RVButtons");
        std::vector<Ref<Text>> timers;
        timers.reserve(5);
        for (int i = 0; i < 5; ++i) timers.push_back(NewText("Timer", cc->RVButtons->AddChild("Button")));
        return timers;
    }

    Ref<Object> menu;
    Ref<Object> hud;
    Ref<CanvasController> cc;
};

TEST_F(CanvasControllerTest, StartShowsTheMenuAloneAndPutsTheSavedNameInTheField) {
    // The HUD is switched on first, so that its being off after the start shows that the
    // controller hid it.
    hud->SetActive(true);
    cc->pause = NewObject("Pause");
    cc->metaBtnGo = NewObject("CityMap");
    cc->hammerCounterGo = NewObject("Hammers");
    // The field is never handed to the controller, which has to find it in the scene by itself
    // during its start.
    const Ref<InputField> field = NewObject("PlayerName")->Add<InputField>();
    Set(Data::PlayerName, std::string("Ada"));
    host.Step();
    EXPECT_TRUE(menu->IsActiveSelf());
    EXPECT_FALSE(hud->IsActiveSelf());
    EXPECT_FALSE(cc->pause->IsActiveSelf());
    EXPECT_FALSE(cc->metaBtnGo->IsActiveSelf()) << "no city map without its A/B value";
    EXPECT_FALSE(cc->hammerCounterGo->IsActiveSelf());
    EXPECT_EQ(cc->playerNameInp, field);
    EXPECT_EQ(field->GetText(), "Ada");
    EXPECT_EQ(GameController::PlayerName, "Ada");

    // Play takes the name from the field at the moment of the call, so a late edit still reaches
    // the saved data.
    field->SetText("Grace");
    cc->Play();
    EXPECT_EQ(Str(Data::PlayerName), "Grace");
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_FALSE(menu->IsActiveSelf());
    EXPECT_TRUE(hud->IsActiveSelf());
}

TEST_F(CanvasControllerTest, TheCityMapVariantKeepsItsButtonAndHammers) {
    // The A/B value has to be set before the first step, because the start decides whether the
    // city map parts stay visible.
    AbValues(2);
    cc->metaBtnGo = NewObject("CityMap");
    cc->hammerCounterGo = NewObject("Hammers");
    cc->Hammer = NewText("HammerCount");
    Set(Data::Hammer, 12);
    host.Step();
    EXPECT_TRUE(cc->metaBtnGo->IsActiveSelf());
    EXPECT_TRUE(cc->hammerCounterGo->IsActiveSelf());
    cc->HudHammer();
    EXPECT_EQ(cc->Hammer->text, "12");
}

TEST_F(CanvasControllerTest, HudNumbersKeepEveryDigitAndFollowTheirFormat) {
    const Ref<FormatTxt> coins = NewObject("Coins")->Add<FormatTxt>();
    coins->txt = NewText("Text");
    cc->hudCoin = coins;
    // "(data)" marks where the number goes, and a format without it gets the number appended. The
    // two largest values guard against a detour through float, which would turn 123456789 into
    // 123456792 and 2147483647 into 2147483648.
    const struct {
        const char* format;
        int coins;
        const char* shown;
    } cases[] = {{"(data)", 1500, "1500"},
                 {"$(data) coins", 40, "$40 coins"},
                 {"Coins: ", 7, "Coins: 7"},
                 {"(data)", 123456789, "123456789"},
                 {"(data)", 2147483647, "2147483647"}};
    for (const auto& c : cases) {
        coins->format = c.format;
        cc->HudCoin(c.coins);
        EXPECT_EQ(coins->txt->text, c.shown) << c.format;
    }
    coins->format = "(data)";
    // 16777216 is 2 to the power of 24, up to which a float holds every whole number exactly. It
    // has to appear in full digits, not in exponent form.
    coins->Data(16777216.0f);
    EXPECT_EQ(coins->txt->text, "16777216");
    coins->Data(2.5f);
    EXPECT_EQ(coins->txt->text, "2.5");
    // No score or life display is wired here, so these two calls only have to return without
    // failing.
    cc->HudScore(3);
    cc->HudLife(1);
}

TEST_F(CanvasControllerTest, TheTimerShowsMinutesAndSeconds) {
    const Ref<HudTime> timer = NewObject("Time")->Add<HudTime>();
    timer->txt = NewText("Text");
    // Fractions are cut, not rounded, so 59.9 gives 00:59. Hours are dropped: 3725 s is 1 h 2 min
    // 5 s and shows as 02:05.
    const std::pair<float, const char*> cases[] = {{65, "01:05"}, {59.9f, "00:59"}, {3725, "02:05"}, {0, "00:00"}};
    for (const auto& [seconds, shown] : cases) {
        timer->Data(seconds);
        EXPECT_EQ(timer->txt->text, shown) << seconds;
    }
}

TEST_F(CanvasControllerTest, TheHudTimerCountsOnlyPlayingTime) {
    cc->hudTime = NewObject("Time")->Add<HudTime>();
    cc->hudTime->txt = NewText("Text");
    GameController::GameTime = 120;
    host.StepSeconds(2);
    EXPECT_EQ(cc->time, 0) << "the menu is no play";
    GameController::State = GameState::Playing;
    host.StepSeconds(1.5f);
    EXPECT_NEAR(cc->time, 1.5f, 0.02f);
    // 120 - 1.5 leaves 118.5 s, which is cut to 118 s, or 01:58.
    EXPECT_EQ(cc->hudTime->txt->text, "01:58");
    GameController::State = GameState::Pause;
    host.StepSeconds(3);
    EXPECT_NEAR(cc->time, 1.5f, 0.02f);
    GameController::State = GameState::Playing;
    // With 1.5 s already played, a limit of 1 s gives a negative remainder, which must show as
    // zero.
    GameController::GameTime = 1;
    host.Step();
    EXPECT_EQ(cc->hudTime->txt->text, "00:00") << "time is up";
}

TEST_F(CanvasControllerTest, WithoutAPauseScreenPauseAndResumeChangeNothing) {
    GameController::State = GameState::Playing;
    host.Step();
    cc->Pause(0);
    host.Step(2);
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CanvasControllerTest, ResumeAfterTwoPausesReturnsToPlay) {
    const Ref<Object> pause = NewPause();
    GameController::State = GameState::Playing;
    host.Step();
    cc->Pause(0);
    host.Step();
    EXPECT_TRUE(pause->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(GameController::State, GameState::Pause);
    // This second pause arrives while the state is already Pause. If it were remembered as the
    // state to go back to, Resume would leave the game paused.
    cc->Pause(0);
    host.Step();
    cc->Resume(0);
    // One step is enough although the time scale is still 0 when Resume is called, so resuming
    // must not wait on scaled time.
    host.Step();
    EXPECT_FALSE(pause->IsActiveSelf());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(GameController::State, GameState::Playing);
}

TEST_F(CanvasControllerTest, AResultScreenFollowsItsWaitAndReplacesTheHud) {
    const Ref<GameOver> complete = NewObject("Complete")->Add<GameOver>();
    complete->score = NewObject("Score")->Add<FormatTxt>();
    complete->score->txt = NewText("Text");
    const Ref<GameOver> uncompleted = NewObject("Uncompleted")->Add<GameOver>();
    cc->gameOverComplete = complete;
    cc->gameOverUnCompleted = uncompleted;
    host.Step();
    cc->ShowHud();
    // The last argument picks the completed screen over the other one. Its 0.5 s wait is bracketed
    // by checks at 0.4 s and 0.6 s, and the HUD has to stay up until the switch.
    cc->GameOver(0.5f, 42, 50, 3, {}, true);
    host.StepSeconds(0.4f);
    EXPECT_FALSE(complete->Owner()->IsActiveSelf());
    EXPECT_TRUE(hud->IsActiveSelf());
    host.StepSeconds(0.2f);
    EXPECT_TRUE(complete->Owner()->IsActiveSelf());
    EXPECT_FALSE(uncompleted->Owner()->IsActiveSelf());
    EXPECT_FALSE(hud->IsActiveSelf());
    EXPECT_EQ(complete->score->txt->text, "42");
}

TEST_F(CanvasControllerTest, AReplayFromPauseRunsTimeAgainAndReloadsThePlayScene) {
    Scenes::Register("Main", [](SceneBuilder& scene) { scene.Add("Reloaded"); });
    NewPause();
    GameController::State = GameState::Playing;
    host.Step();
    cc->Pause(0);
    host.Step();
    // The pause left the time scale at 0. Unless the replay puts it back to 1, the reloaded scene
    // would start frozen.
    A::Replay(0);
    host.Step(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(FindObject("Reloaded"));
    EXPECT_FALSE(cc) << "the old scene went with its controller";
}

TEST_F(CanvasControllerTest, ABoostCountdownShowsMinutesAndSecondsThenTheBoostLength) {
    const std::vector<Ref<Text>> timers = NewBoostButtons();
    host.Step();
    cc->CountDown(300, 2);
    EXPECT_EQ(timers[2]->text, "05:00");
    host.StepSeconds(1);
    EXPECT_EQ(timers[2]->text, "04:59");
    // Minutes do not wrap at 60 here, unlike in HudTime: 6000 s is 100:00.
    cc->CountDown(6000, 3);
    EXPECT_EQ(timers[3]->text, "100:00");
    cc->CountDown(299.7f, 4);
    EXPECT_EQ(timers[4]->text, "04:59");
    // Timers 2 and 4 have now run 301 s and 300 s, past their 300 s and 299.7 s, so both fall back
    // to the boost length. Timer 3 still has most of its 6000 s left.
    host.StepSeconds(300);
    EXPECT_EQ(timers[2]->text, "5min");
    EXPECT_EQ(timers[4]->text, "5min");
    // The five buttons have indexes 0 to 4, so 5 is the first one out of range.
    EXPECT_THROW(cc->CountDown(10, 5), std::out_of_range);
}

TEST_F(CanvasControllerTest, AResetEndsRunningCountdownsUnlessANewOneFollowsInTheSameFrame) {
    const std::vector<Ref<Text>> timers = NewBoostButtons();
    host.Step();
    cc->CountDown(420, 1);
    cc->CountDown(300, 3);
    host.Step();
    cc->ResetCountDown();
    host.Step();
    EXPECT_EQ(timers[1]->text, "7min");
    EXPECT_EQ(timers[3]->text, "5min");

    cc->CountDown(300, 1);
    host.Step();
    // The reset only raises a flag that running countdowns look at in a later frame. Starting
    // another countdown before that frame lowers it again, so timer 1 never sees the reset and
    // keeps counting beside timer 2.
    cc->ResetCountDown();
    cc->CountDown(300, 2);
    host.StepSeconds(1.1f);
    EXPECT_EQ(timers[1]->text, "04:58") << "the later countdown cleared the shared flag";
    EXPECT_EQ(timers[2]->text, "04:58");
}

TEST_F(CanvasControllerTest, TheLoadingOverlayWaitsForTheCityMapOrForTwoSeconds) {
    const Ref<Object> overlay = NewObject("Loading");
    overlay->SetActive(false);
    const Ref<Text> label = NewText("Label", overlay);
    const Ref<LoadingScreen> loading = overlay->Add<LoadingScreen>();
    cc->loadingScreen = overlay;
    host.Step();

    cc->ShowLoadingScreen(true);
    EXPECT_TRUE(overlay->IsActiveSelf());
    EXPECT_EQ(loading->speed, 2);
    EXPECT_EQ(loading->loadingText, label);
    EXPECT_TRUE(cc->isMetaLoading);
    host.StepSeconds(0.25f);
    EXPECT_NEAR(label->color.a, 0.5f, 0.05f) << "it pulses";
    // Five seconds is far beyond the fixed two, which shows that this mode has no time limit and
    // ends only when isMetaLoading is cleared.
    host.StepSeconds(5);
    EXPECT_TRUE(overlay->IsActiveSelf());
    cc->isMetaLoading = false;
    host.Step(2);
    EXPECT_FALSE(overlay->IsActiveSelf());

    cc->ShowLoadingScreen(false);
    host.StepSeconds(1.9f);
    EXPECT_TRUE(overlay->IsActiveSelf()) << "whatever the flag says";
    host.StepSeconds(0.2f);
    EXPECT_FALSE(overlay->IsActiveSelf());
}

}  // namespace
}  // namespace tests
