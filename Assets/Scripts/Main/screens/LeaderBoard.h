#pragma once

#include <string>
#include <vector>

#include "Main/screens/LeaderBoardData.h"
#include "Main/screens/LeaderBoardUIData.h"
#include "Other/Tools/MB.h"

/// A board of ranked rows, one per direct child. A HUD board shows the first ranks and, in its last row, the player's
/// own place when the player is not among them; an end board shrinks to the records it shows.
class LeaderBoard : public MB {
public:
    bool isHud = false;
    /// Child-index paths inside a row, numbers split by any other characters; empty means the row itself.
    std::string nameChild;
    std::string nameFormat = "(name)";
    std::string scoreChild;
    std::string scoreFormat = "(score)";
    std::string score2Child;
    std::string score2Format = "(score2)";
    /// Built from the rows when the component is created.
    std::vector<LeaderBoardUIData> places;

    void OnCreate() override;

    /// Fills the rows from a sorted copy of `datas`.
    void Data(std::vector<LeaderBoardData> datas);
    /// Shows row `idx` with `data` at `place`, or hides it.
    void LeaderBoardUIDataActive(int idx, bool active, int place, const LeaderBoardData& data);
};
