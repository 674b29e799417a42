#pragma once

#include <vector>

#include "Main/screens/LeaderBoardData.h"
#include "Other/Tools/MB.h"

class FormatTxt;
class LeaderBoard;

/// A game-over screen.
class GameOver : public MB {
public:
    Ref<FormatTxt> score;
    Ref<FormatTxt> best;
    /// The end board of the ranking records; may be empty.
    Ref<LeaderBoard> leaderBoard;

    /// The level is not shown.
    void Data(float score, float best, int level, std::vector<LeaderBoardData> datas);
};
