#pragma once

#include <vector>

#include "Main/screens/LeaderBoardData.h"
#include "Other/Tools/MB.h"

class FormatTxt;

/// The new-best screen.
class NewBest : public MB {
public:
    Ref<FormatTxt> score;

    /// Only the score is shown.
    void Data(float score, int level, const std::vector<LeaderBoardData>& datas);
};
