#pragma once

namespace host {

/// Spaces frames at a steady rate by sleeping between them. Frames are due on a fixed schedule, so that a frame that
/// starts late, because a sleep overran, is made up by a shorter sleep after it. A frame that ends after the next one
/// was due starts a new schedule instead of a burst of catching up.
class FramePacer {
public:
    /// The seconds to sleep after a frame that ended at `now` (seconds on a steady clock), at `framesPerSecond`. At 0
    /// or less frames follow each other at once.
    double SleepAfterFrame(double now, int framesPerSecond);

private:
    int rate_ = 0;
    /// When the next frame is due.
    double due_ = 0;
};

}  // namespace host
