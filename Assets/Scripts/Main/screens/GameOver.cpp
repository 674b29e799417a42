/*
 * Passes the final figures to whichever widgets are set; the records are moved on to the board,
 * not copied.
 */
#include "Main/screens/GameOver.h"

#include "Main/screens/FormatTxt.h"
#include "Main/screens/LeaderBoard.h"

void GameOver::Data(float score, float best, int /*level*/, std::vector<LeaderBoardData> datas) {
    if (this->score) this->score->Data(score);
    if (this->best) this->best->Data(best);
    if (leaderBoard) leaderBoard->Data(std::move(datas));
}
