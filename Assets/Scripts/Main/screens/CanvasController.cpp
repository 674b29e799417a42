/*
 * Switches between the menu, HUD and result screens, and forwards values to the HUD widgets.
 * `OnStart` sets the first screen; after that `OnFrame` advances the tutorial, leaderboard and
 * level clock while the game is being played. Changes of screen run as coroutines that wait first
 * and then act, so their conditions are checked after the delay. Pausing and resuming share
 * `tmpGs`, countdowns share `isCountDownReset`, and the loading screen waits on `isMetaLoading`.
 */
#include "Main/screens/CanvasController.h"

#include <cmath>
#include <string>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Inventory.h"
#include "Main/production/NewMeta.h"
#include "Main/screens/FormatTxt.h"
#include "Main/screens/GameOver.h"
#include "Main/screens/HudTime.h"
#include "Main/screens/LeaderBoard.h"
#include "Main/screens/LevelBar.h"
#include "Main/screens/LevelCompleted.h"
#include "Main/screens/LoadingScreen.h"
#include "Main/screens/NewBest.h"
#include "Main/screens/PlayerUpgradeUI.h"
#include "Main/screens/Tutorial.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AdManager.h"
#include "Main/services/RVButton.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

/// A whole number with at least two digits.
std::string TwoDigits(int value) { return value < 10 ? "0" + std::to_string(value) : std::to_string(value); }

}  // namespace

// Sets each screen explicitly, so the start does not depend on which objects the scene has
// switched on.
void CanvasController::OnStart() {
    Show(menu);
    Hide(hud);
    Hide(gameOverComplete);
    Hide(gameOverUnCompleted);
    Hide(newBest);
    Hide(levelCompleted);
    Hide(pause);
    ReadPlayerName();
    // The hint shows once the first level is being played.
    Hide(tutorialHint);
    // Without the city map the HUD offers neither its button nor the hammers.
    if (!A::ABTest() || A::ABTest()->NewMeta == 0) {
        Hide(metaBtnGo);
        Hide(hammerCounterGo);
    }
}

void CanvasController::OnFrame() {
    // Comes before the playing check because the step makes its own.
    TutorialStep();
    if (!IsPlaying()) return;
    if (hudLeaderBoard) HudLeaderBoard(LeaderBoardData::GetDatas());
    // The level clock advances only when there is a time widget, so without one this method never
    // ends the game.
    if (!hudTime) return;
    time += DT();
    const float remaining = GameController::GameTime - time;
    if (remaining > 0) {
        HudTime(remaining);
    } else {
        // Shows exactly 0 on the last frame: with `GameTime` 90 and `time` 90.2, `remaining` is
        // -0.2.
        HudTime(0);
        A::GC()->GameOver(true);
    }
}

// Points the player at the wood source whenever the inventory becomes empty. `tutorialCarried_`
// holds the count from the last completed step, and a negative value means that no step has
// completed yet.
void CanvasController::TutorialStep() {
    if (!tutorial || !tutorial->Owner()->IsActive() || !IsPlaying()) return;
    // A level skipped from the debug panel leaves the first one's help behind.
    if (I(Data::Level) != 1) {
        FinishTut();
        return;
    }
    const Ref<Player> player = A::Player();
    if (!player || !player->inventory) return;
    const int carried = player->inventory->Owner()->ChildCount();
    if (tutorialCarried_ < 0) Show(tutorialHint);
    // Acts on the change to empty, not on every empty frame: going from 3 to 0 points again, while
    // staying at 0 does nothing. The negative start value also counts as a change.
    if (carried == 0 && tutorialCarried_ != 0) {
        const Ref<engine::Object> wood = Tutorial::WoodSource();
        // A plot still being laid out has no machine yet: the next frame looks again.
        if (!wood) return;
        Tut(wood, 0, false);
    }
    // Reached only when pointing succeeded or was not needed, so an early return above leaves the
    // old count and the next frame tries again.
    tutorialCarried_ = carried;
}

void CanvasController::Tut(Ref<engine::Object> tf, int index, bool lastCycle) {
    // The hint belongs to step 0 alone.
    if (index != 0) Hide(tutorialHint);
    if (!tutorial) return;
    tutorial->PointTo(tf, index, lastCycle);
    // The step's caption, alone among the captions, over the glow.
    const Ref<engine::Object> pointer = tutorial->pointer;
    // Children after the glow's index are left untouched, and the `ChildCount` test covers a
    // pointer with fewer children.
    for (int i = 0; pointer && i <= Tutorial::kGlow[0] && i < pointer->ChildCount(); ++i)
        pointer->ChildAt(i)->SetActive(i == index || i == Tutorial::kGlow[0]);
}

// Once the tutorial object is inactive, `TutorialStep` returns at its first check, so the help
// stays away until something activates the object again.
void CanvasController::FinishTut() {
    Hide(tutorialHint);
    if (tutorial) tutorial->Owner()->SetActive(false);
}

void CanvasController::HudCoin(int coin) { FtData(hudCoin, coin); }
void CanvasController::HudPlayerUpgrade() {
    if (playerUpgradeUI) playerUpgradeUI->Init();
}

// Takes no argument: the count is read from the saved data, so a new value must be stored before
// this call.
void CanvasController::HudHammer() {
    if (Hammer) Hammer->text = std::to_string(I(Data::Hammer));
}
void CanvasController::HudScore(float score) { FtData(hudScore, score); }
void CanvasController::HudBest(float best) { FtData(hudBest, best); }
void CanvasController::HudDiamond(int diamond) { FtData(hudDiamond, diamond); }
void CanvasController::HudKills(int kills) { FtData(hudKills, kills); }
void CanvasController::HudLife(int life) { FtData(hudLife, life); }
void CanvasController::HudLeaderBoard(std::vector<LeaderBoardData> datas) {
    if (hudLeaderBoard) hudLeaderBoard->Data(std::move(datas));
}
void CanvasController::HudTime(float time) {
    if (hudTime) hudTime->Data(time);
}
void CanvasController::HudLevelBar(int level, float progressScore, float progressBest, std::string progressText,
                                   int stage) {
    if (hudLevelBar) hudLevelBar->Data(level, progressScore, progressBest, std::move(progressText), stage);
}

void CanvasController::ShowHud() {
    Hide(menu);
    Show(hud);
}

void CanvasController::GameOver(float time, float score, float best, int level, std::vector<LeaderBoardData> datas,
                                bool isComplete) {
    // The list is moved into the coroutine's by-value parameter, which keeps it alive through the
    // delay after this call has returned.
    StartRoutine(GameOverCor(time, score, best, level, std::move(datas), isComplete));
}
void CanvasController::NewBest(float time, float score, int level, std::vector<LeaderBoardData> datas) {
    StartRoutine(NewBestCor(time, score, level, std::move(datas)));
}
void CanvasController::LevelCompleted(float time, int level, std::optional<std::vector<LeaderBoardData>> datas) {
    StartRoutine(LevelCompletedCor(time, level, std::move(datas)));
}
void CanvasController::Pause(float time) { StartRoutine(PauseCor(time)); }
void CanvasController::Resume(float time) { StartRoutine(ResumeCor(time)); }
void CanvasController::Replay(float time) { StartRoutine(ReplayCor(time)); }

engine::Routine CanvasController::ReplayCor(float time) {
    co_await engine::Seconds{time};
    // `PauseCor` sets the time scale to 0, so a replay from the pause screen must restore it or
    // the reloaded scene would start frozen.
    engine::Time::SetScale(1);
    engine::Scenes::Load("Main");
}

// Stores the name and gives it to the leaderboard before the game starts. Without an input field
// the name already in `GameController::PlayerName` is used.
void CanvasController::Play() {
    if (playerNameInp) GameController::PlayerName = playerNameInp->GetText();
    Set(Data::PlayerName, GameController::PlayerName);
    LeaderBoardData::SetPlayerData(GameController::PlayerName);
    A::GC()->Play();
}

void CanvasController::CountDown(float time, int index) {
    // Cleared before the routine starts; a flag left set by `ResetCountDown` would end the new
    // countdown before its first tick.
    isCountDownReset = false;
    const Ref<engine::Object> button = Child(RVButtons, index);
    const Ref<RVButton> offer = button->Get<RVButton>();
    Ref<engine::Text> timerText = offer ? offer->timeTxt : Ref<engine::Text>();
    // An offer without its own text, or a button without an offer, falls back to a text found
    // among the button's children.
    if (!timerText) timerText = button->GetInChildren<engine::Text>(engine::Search::All);
    StartRoutine(CountDownCor(time, timerText, offer));
    if (offer) offer->StartTimer();
}

void CanvasController::ResetCountDown() {
    if (RVButtons) {
        // Starts at 1, so the first child's timer is not stopped here.
        for (int i = 1; i < RVButtons->ChildCount(); ++i)
            if (const Ref<RVButton> offer = RVButtons->ChildAt(i)->Get<RVButton>()) offer->StopTimer();
    }
    // The flag is shared, so each running countdown sees it on its next check, leaves its loop and
    // does its closing work.
    isCountDownReset = true;
}

engine::Routine CanvasController::CountDownCor(float time, Ref<engine::Text> timerText, Ref<RVButton> offer) {
    float remaining = time;
    while (remaining > 0 && !isCountDownReset) {
        // Rounded down to whole seconds: 125.7 gives 125, shown as "02:05".
        const int whole = static_cast<int>(std::floor(remaining));
        if (timerText) timerText->text = TwoDigits(whole / 60) + ":" + TwoDigits(whole % 60);
        remaining -= DT();
        co_await engine::kNextFrame;
    }
    // Boosts last the advert manager's time; without one the countdown's own length is the best guess.
    const Ref<AdManager> ads = engine::FindFirst<AdManager>();
    const float duration = ads ? ads->boostTimer : time;
    // Rounded to the nearest minute: 180 seconds gives "3min" and 100 seconds gives "2min".
    if (timerText) timerText->text = std::to_string(static_cast<int>(std::lround(duration / 60))) + "min";
    if (offer) offer->StopTimer();
    // Runs after a reset as well as after a countdown that ran out, since both leave the loop
    // above.
    A::LS()->CountCompletedBuildings(false);
}

void CanvasController::ShowLoadingScreen(bool waitUntilSceneLoaded) {
    if (!loadingScreen) return;
    Show(loadingScreen);
    if (const Ref<LoadingScreen> overlay = loadingScreen->Get<LoadingScreen>()) overlay->speed = 2;
    // Only the map's loading is waited for; a timed loading screen leaves nothing loading behind it.
    isMetaLoading = waitUntilSceneLoaded;
    // `isMetaLoading` must be set before this call: the routine waits only while it is true and
    // would otherwise hide the screen at once.
    StartRoutine(LoadingScreenCor(waitUntilSceneLoaded));
}

void CanvasController::HideLoadingScreen() { Hide(loadingScreen); }

engine::Routine CanvasController::LoadingScreenCor(bool waitUntilSceneLoaded) {
    // This routine only watches the flag; the screen stays up until other code clears
    // `isMetaLoading`.
    if (waitUntilSceneLoaded) {
        while (isMetaLoading) co_await engine::kNextFrame;
    } else {
        co_await engine::Seconds{2};
    }
    HideLoadingScreen();
}

// An empty reference is ignored here and in the overloads below, so callers can pass optional
// screens without checking them.
void CanvasController::Show(Ref<engine::Object> go) {
    if (go) go->SetActive(true);
}
void CanvasController::Hide(Ref<engine::Object> go) {
    if (go) go->SetActive(false);
}
// Switches the component's whole object, not just the component.
void CanvasController::Show(Ref<engine::Component> component) {
    if (component) component->Owner()->SetActive(true);
}
void CanvasController::Hide(Ref<engine::Component> component) {
    if (component) component->Owner()->SetActive(false);
}

void CanvasController::FtData(Ref<FormatTxt> widget, float data) {
    if (widget) widget->Data(data);
}
void CanvasController::FtData(Ref<FormatTxt> widget, int data) {
    if (widget) widget->Data(data);
}

// Fills the field from the saved name. When the scene has no such field,
// `GameController::PlayerName` is left as it is.
void CanvasController::ReadPlayerName() {
    const Ref<engine::Object> field = engine::FindObject("PlayerName");
    if (!field) return;
    playerNameInp = field->Get<engine::InputField>();
    if (!playerNameInp) return;
    GameController::PlayerName = Str(Data::PlayerName);
    playerNameInp->SetTextWithoutNotify(GameController::PlayerName);
}

engine::Routine CanvasController::GameOverCor(float time, float score, float best, int level,
                                              std::vector<LeaderBoardData> datas, bool isComplete) {
    co_await engine::Seconds{time};
    // The leading `::` is needed because the member function `GameOver` hides the class of the
    // same name here.
    const Ref<::GameOver> screen = isComplete ? gameOverComplete : gameOverUnCompleted;
    // Checked before the HUD is hidden, so a missing screen leaves the HUD up rather than an empty
    // canvas.
    if (!screen) co_return;
    Hide(hud);
    Show(screen);
    screen->Data(score, best, level, std::move(datas));
}

engine::Routine CanvasController::NewBestCor(float time, float score, int level, std::vector<LeaderBoardData> datas) {
    co_await engine::Seconds{time};
    // As in `GameOverCor`, leaving here keeps the HUD visible.
    if (!newBest) co_return;
    Hide(hud);
    Show(newBest);
    newBest->Data(score, level, datas);
}

engine::Routine CanvasController::LevelCompletedCor(float time, int level,
                                                    std::optional<std::vector<LeaderBoardData>> datas) {
    co_await engine::Seconds{time};
    if (!levelCompleted) co_return;
    Hide(hud);
    Show(levelCompleted);
    levelCompleted->Data(level, std::move(datas));
}

engine::Routine CanvasController::PauseCor(float time) {
    co_await engine::Seconds{time};
    // The city map, opened while the pause waited, has no pause of its own: a pause screen over it would stop the
    // map at time scale 0 with its controls under the pause screen.
    if (!pause || isMetaLoading || engine::Scenes::IsOpen(NewMeta::kScene)) co_return;
    Show(pause);
    engine::Time::SetScale(0);
    // A second pause must not make `Pause` the state that resume goes back to.
    if (GameController::State != GameState::Pause) tmpGs = GameController::State;
    GameController::State = GameState::Pause;
}

// Undoes `PauseCor`: hides the screen, lets time run and returns to the state the game had before
// the pause. Without a pause screen it changes nothing, just as `PauseCor` does.
engine::Routine CanvasController::ResumeCor(float time) {
    co_await engine::Seconds{time};
    if (!pause) co_return;
    Hide(pause);
    engine::Time::SetScale(1);
    GameController::State = tmpGs;
}
