#pragma once

#include <optional>
#include <vector>

#include "Engine/Scene/Object.h"
#include "Main/screens/LeaderBoardData.h"
#include "Other/Tools/A.h"

namespace engine {
class Text;
}

class EndOfLevel;
class FormatTxt;
class LeaderBoard;
class MiniGame;
class RankManager;
class RVButton;

/// The level-completed screen with the winnings and the multiplier game.
class LevelCompleted : public engine::Component {
public:
    Ref<FormatTxt> level;
    /// A ranking board; may be empty.
    Ref<LeaderBoard> leaderBoard;
    /// Seconds before an automatic replay; 0 or less turns it off.
    float time = 1;
    Ref<engine::Object> nextBtn;
    /// Shown with the next button.
    Ref<engine::Object> moneyResult;
    /// Its parent carries the `EndOfLevel` that decides when it shows.
    Ref<engine::Object> noThanksBtn;
    /// The multiplier's video button; may be absent.
    Ref<RVButton> rvBtn;
    /// Winnings before and after the video.
    Ref<engine::Text> moneyText;
    Ref<engine::Text> moneyResultTxt;
    Ref<EndOfLevel> endOfLevel;
    /// The world-rank screen, hidden each time this screen fills; may be empty.
    Ref<RankManager> rankManager;
    Ref<engine::Object> hammerTxtGo;
    bool adjustedForHammerUI = false;
    Ref<MiniGame> miniGame;

    /// Runs the hammer layout test unless `Data` ran it first.
    void OnEnable() override;

    /// Fills the screen for the finished `level` and puts it in its offer state: mini game running, next button and
    /// result hidden, no-thanks button after 2 s. By the screen controller once the screen shows. The board shows
    /// `datas` when both are there.
    void Data(int level, std::optional<std::vector<LeaderBoardData>> datas = std::nullopt);
    /// Bound to the multiplier video button: stops the bar and asks for the winnings video at its multiplier.
    void MoneyMultiplierRV();
    /// By the advert manager once the winnings video has paid `addedIncome`.
    void ShowNextBtn(int addedIncome);
    /// Bound to the ways on: hides this screen and opens the world rank, which lowers the rank, once per finished level
    /// even across a restart. Without a rank screen, or once the level has been ranked, straight to the next plot.
    void ShowWorldRank();

    /// Saved: the finished level that the world rank counted last, as the saved level plus the bonus count (0 for
    /// none).
    static constexpr const char* kRankedLevel = "RankedLevel";

private:
    /// Once per screen: the hammer variant of the city map moves the layout down to make room for the hammer line.
    void AdjustForHammerUI();
    Ref<EndOfLevel> NoThanksTimer() const;
};
