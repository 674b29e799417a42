/*
 * Passes the score to its `FormatTxt` when one is bound.
 */
#include "Main/screens/NewBest.h"

#include "Main/screens/FormatTxt.h"

void NewBest::Data(float score, int /*level*/, const std::vector<LeaderBoardData>& /*datas*/) {
    if (this->score) this->score->Data(score);
}
