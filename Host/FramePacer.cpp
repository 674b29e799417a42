/*
 * Adds one period per call to a due time: at 50 frames per second, frames ending at 0 and 0.025
 * sleep 0.02 and 0.015.
 */
#include "Host/FramePacer.h"

namespace host {

double FramePacer::SleepAfterFrame(double now, int framesPerSecond) {
    if (framesPerSecond <= 0) {
        rate_ = 0;
        return 0;
    }
    const double period = 1.0 / framesPerSecond;
    if (framesPerSecond != rate_) {
        rate_ = framesPerSecond;
        due_ = now;
    }
    due_ += period;
    if (due_ < now) due_ = now;
    return due_ - now;
}

}  // namespace host
