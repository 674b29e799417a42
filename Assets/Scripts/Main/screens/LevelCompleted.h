#pragma once

#include "Engine/Scene/Object.h"

namespace engine {
class Text;
}

class EndOfLevel;
class FormatTxt;
class MiniGame;

/// The level-completed screen with the winnings and the multiplier game.
class LevelCompleted : public engine::Component {
public:
    Ref<FormatTxt> level;
    /// Seconds before an automatic replay; 0 or less turns it off.
    float time = 1;
    Ref<engine::Object> nextBtn;
    /// Shown with the next button.
    Ref<engine::Object> moneyResult;
    /// Its parent carries the `EndOfLevel` that decides when it shows.
    Ref<engine::Object> noThanksBtn;
    /// Winnings before and after the video.
    Ref<engine::Text> moneyText;
    Ref<engine::Text> moneyResultTxt;
    Ref<EndOfLevel> endOfLevel;
    Ref<engine::Object> hammerTxtGo;
    bool adjustedForHammerUI = false;
    Ref<MiniGame> miniGame;

    /// Fills the screen for the finished `level`; by the screen controller once the screen shows.
    void Data(int level);
    /// Bound to the multiplier video button.
    void MoneyMultiplierRV();
    /// By the advert manager once the winnings video has paid `addedIncome`.
    void ShowNextBtn(int addedIncome);
};
