#pragma once

#include "Other/Tools/MB.h"

class FormatTxt;

/// The new-best screen.
class NewBest : public MB {
public:
    Ref<FormatTxt> score;

    void Data(float score, int level);
};
