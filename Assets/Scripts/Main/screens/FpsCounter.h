#pragma once

#include "Other/Tools/MB.h"

class FormatTxt;

/// Shows on `fps` how many frames were drawn in about the last second of scaled time.
class FpsCounter : public MB {
public:
    /// May be empty: the counting goes on unseen.
    Ref<FormatTxt> fps;
    int n = 0;
    /// Seconds counted; a little short of one is enough, so that 60 steady frames make one second.
    float dt = 0;

    void OnFrame() override;
};
