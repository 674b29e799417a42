#pragma once

#include "Other/Tools/MB.h"

class FormatTxt;

/// A game-over screen.
class GameOver : public MB {
public:
    Ref<FormatTxt> score;
    Ref<FormatTxt> best;

    /// The level is not shown.
    void Data(float score, float best, int level);
};
