#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Main/screens/LeaderBoardData.h"
#include "Other/Tools/Singleton.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

class EndOfLevel;
class FormatTxt;
class GameOver;
class HudTime;
class LeaderBoard;
class LevelBar;
class LevelCompleted;
class NewBest;
class PlayerUpgradeUI;
class RVButton;
class RVButtonManager;
class Tutorial;

/// Switches the screens and keeps the HUD. Every widget may be missing from the scene; an operation that needs a
/// missing one skips it. Reached as `A::CC()`.
class CanvasController : public Singleton<CanvasController> {
public:
    Ref<engine::Object> menu;
    Ref<engine::Object> hud;
    /// The game-over screen of a game over marked complete.
    Ref<::GameOver> gameOverComplete;
    Ref<::GameOver> gameOverUnCompleted;
    Ref<::NewBest> newBest;
    Ref<::LevelCompleted> levelCompleted;
    Ref<engine::Object> pause;
    /// Its presence switches the HUD timer on.
    Ref<::HudTime> hudTime;
    Ref<FormatTxt> hudKills;
    Ref<FormatTxt> hudScore;
    Ref<FormatTxt> hudBest;
    Ref<FormatTxt> hudDiamond;
    Ref<FormatTxt> hudCoin;
    Ref<FormatTxt> hudLife;
    Ref<LevelBar> hudLevelBar;
    /// The HUD ranking board, refilled every frame of play; may be empty.
    Ref<LeaderBoard> hudLeaderBoard;
    /// The player upgrade drawer; may be empty.
    Ref<PlayerUpgradeUI> playerUpgradeUI;
    /// The hammer counter.
    Ref<engine::Text> Hammer;
    /// The state that pause replaces.
    GameState tmpGs = GameState::Starting;
    /// The menu's player-name field, found by name when the controller starts.
    Ref<engine::InputField> playerNameInp;
    /// Seconds of play for the HUD timer.
    float time = 0;
    /// Parent of the HUD's boost buttons, addressed by child index.
    Ref<engine::Object> RVButtons;
    /// The HUD column of video offers; may be empty.
    Ref<RVButtonManager> rVButtonManager;
    Ref<EndOfLevel> endOfLevel;
    /// The loading overlay, which carries a `LoadingScreen`.
    Ref<engine::Object> loadingScreen;
    /// Set when the loading overlay shows; the city map clears it once loaded.
    bool isMetaLoading = false;
    Ref<engine::Object> metaBtnGo;
    Ref<engine::Object> hammerCounterGo;
    /// Set by `ResetCountDown`, cleared by `CountDown`: one flag for every boost countdown.
    bool isCountDownReset = false;
    /// The first level's pointer; may be empty.
    Ref<::Tutorial> tutorial;
    /// What shows a new player how to move, until the first piece is picked up; may be empty.
    Ref<engine::Object> tutorialHint;

    void OnStart() override;
    void OnFrame() override;

    void HudCoin(int coin);
    /// Refreshes the player upgrade drawer's rows.
    void HudPlayerUpgrade();
    /// Shows the saved `Hammer`.
    void HudHammer();
    void HudScore(float score);
    void HudBest(float best);
    void HudDiamond(int diamond);
    void HudKills(int kills);
    void HudLife(int life);
    void HudLeaderBoard(std::vector<LeaderBoardData> datas);
    /// Seconds, shown as minutes and seconds.
    void HudTime(float time);
    /// `progressScore` and `progressBest` in 0..1.
    void HudLevelBar(int level, float progressScore, float progressBest, std::string progressText, int stage);
    void ShowHud();
    /// Shows the game-over screen after `time` seconds.
    void GameOver(float time, float score, float best, int level, std::vector<LeaderBoardData> datas, bool isComplete);
    void NewBest(float time, float score, int level, std::vector<LeaderBoardData> datas);
    /// Shows the level-completed screen for the finished `level` after `time` seconds; its board, when it has one,
    /// shows `datas` when given.
    void LevelCompleted(float time, int level, std::optional<std::vector<LeaderBoardData>> datas = std::nullopt);
    /// Time scale 0 and state `Pause` after `time` seconds; a pause while paused keeps the state it replaced.
    void Pause(float time);
    /// Restores the state remembered by pause after `time` seconds, at time scale 1.
    void Resume(float time);
    /// After `time` scaled seconds: time scale 1 and the play scene loaded anew. Not started: `A::Replay` runs it on
    /// the controller.
    engine::Routine ReplayCor(float time);
    void Replay(float time);
    /// Stores the typed player name, gives it to the player's ranking record and starts play.
    void Play();
    /// A boost countdown of `time` seconds on HUD boost button `index`: 1 infinite stack, 2 and 4 speed, 3 production.
    /// The button's offer shows it on its countdown text and stays unclickable until it ends; a button without an offer
    /// shows it on its first text. Throws `std::out_of_range` when `RVButtons` has no child `index`.
    void CountDown(float time, int index);
    /// Ends every boost countdown on its next frame, and puts the offers of buttons 1 onwards back at rest.
    void ResetCountDown();
    void ShowLoadingScreen(bool waitUntilSceneLoaded);
    void HideLoadingScreen();
    /// The first level's steps: 0 sends the player to the wood, others to where it goes. A step past 0 means the
    /// player has learnt to move, and the hint goes.
    void Tut(Ref<engine::Object> tf, int index, bool lastCycle);
    /// Switches the pointer off for good.
    void FinishTut();

private:
    /// In the first level, points to the wood whenever the player's hands are empty.
    void TutorialStep();
    void Show(Ref<engine::Object> go);
    void Hide(Ref<engine::Object> go);
    void Show(Ref<engine::Component> component);
    void Hide(Ref<engine::Component> component);
    void FtData(Ref<FormatTxt> widget, float data);
    /// Whole numbers keep every digit, which a float would not above 2^24.
    void FtData(Ref<FormatTxt> widget, int data);
    void ReadPlayerName();
    engine::Routine GameOverCor(float time, float score, float best, int level, std::vector<LeaderBoardData> datas,
                                bool isComplete);
    engine::Routine NewBestCor(float time, float score, int level, std::vector<LeaderBoardData> datas);
    engine::Routine LevelCompletedCor(float time, int level, std::optional<std::vector<LeaderBoardData>> datas);
    engine::Routine PauseCor(float time);
    engine::Routine ResumeCor(float time);
    /// Shows the time left on `timerText` each frame; at the end, or once reset, the boost's length in minutes.
    engine::Routine CountDownCor(float time, Ref<engine::Text> timerText, Ref<RVButton> offer);
    engine::Routine LoadingScreenCor(bool waitUntilSceneLoaded);

    /// Pieces the player carried at the last frame; -1 before the tutorial's first step.
    int tutorialCarried_ = -1;
};
