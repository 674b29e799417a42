#include "Main/game/TimedBooster.h"

#include <utility>

#include "Engine/Core/Time.h"

void TimedBooster::OnFrame() {
    if (!isStarted) {
        timer = 0;
        return;
    }
    timer += engine::Time::Delta();
    if (timer > stopAt) {
        isStarted = false;
        // The callback may start the next boost on this booster and replace itself, so a copy of it runs.
        const OnStopInfiniteStack stop = onStopEvent;
        if (stop) stop();
    }
}

void TimedBooster::StartBoost(OnStopInfiniteStack onStopCallback, float time) {
    isStarted = true;
    stopAt = time;
    onStopEvent = std::move(onStopCallback);
}
