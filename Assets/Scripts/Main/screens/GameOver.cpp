#include "Main/screens/GameOver.h"

#include "Main/screens/FormatTxt.h"

void GameOver::Data(float score, float best, int /*level*/) {
    if (this->score) this->score->Data(score);
    if (this->best) this->best->Data(best);
}
