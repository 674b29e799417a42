#pragma once

#include <functional>

#include "Engine/Scene/Object.h"

/// Called once when a boost's countdown ends.
using OnStopInfiniteStack = std::function<void()>;

using engine::Ref;

/// A countdown in scaled seconds that calls its stop callback once. Added on demand to the object of its user (the
/// carried stack's infinite stack, the machine manager's production boost) and kept there for the next boost.
class TimedBooster : public engine::Component {
public:
    bool isStarted = false;
    /// Scaled seconds since the countdown started; held at 0 while it does not run.
    float timer = 0;
    /// The countdown's length in seconds.
    float stopAt = 0;
    /// Not owned: it captures its user, which outlives the booster on the same object. May be empty.
    OnStopInfiniteStack onStopEvent;

    void OnFrame() override;

    /// Starts the countdown, or retargets a running one: `timer` is not reset. `time` in seconds.
    void StartBoost(OnStopInfiniteStack onStopCallback, float time);
};
