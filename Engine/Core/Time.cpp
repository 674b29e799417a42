/*
 * Each frame adds its scaled time to a debt, which repeated calls of `NextPhysicsStep` pay off in
 * steps of 0.02 until one returns false.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(float elapsed) {
    ++frame_;
    unscaledDelta_ = std::min(elapsed, kLongestFrame);
    delta_ = suspended_ ? 0 : std::min(unscaledDelta_ * scale_, kLongestFrame);
    realNow_ += elapsed;
    now_ += delta_;
    owed_ += delta_;
}

bool Time::NextPhysicsStep() {
    inPhysicsStep_ = owed_ >= kPhysicsStep;
    if (inPhysicsStep_) owed_ -= kPhysicsStep;
    return inPhysicsStep_;
}

}  // namespace engine
