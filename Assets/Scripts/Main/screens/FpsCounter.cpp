/*
 * Adds up frames and time, then publishes the count and restarts.
 */
#include "Main/screens/FpsCounter.h"

#include "Main/screens/FormatTxt.h"

void FpsCounter::OnFrame() {
    dt += DT();
    ++n;
    if (dt < 0.999f) return;
    if (fps) fps->Data(n);
    n = 0;
    dt = 0;
}
