/*
 * Drives a runtime frame by frame: pointer calls queue events in `input`, the next frame consumes
 * them, and logged errors gather in `errors_`.
 */
#include "Tests/Support/TestHost.h"

#include <cmath>

namespace tests {

using namespace engine;

// The listener is declared before the runtime, so it outlives it and hears errors from its
// construction and destruction too.
TestHost::TestHost(Settings settings)
    : input{.screen = settings.screen},
      errorListener_([this](const LogMessage& message) {
          if (message.IsError()) errors_.push_back(message.text + (message.trace.empty() ? "" : " ") + message.trace);
      }),
      runtime_(std::move(settings)) {}

TestHost::~TestHost() = default;

void TestHost::Frame(DrawList* picture) {
    // Only `elapsed` and `screen` carry over, so queued events reach a single frame.
    runtime_.Frame(std::exchange(input, {.elapsed = input.elapsed, .screen = input.screen}), picture);
}

void TestHost::Step(int frames) {
    for (int i = 0; i < frames; ++i) Frame(nullptr);
}

// Rounds to the nearest whole frame: 0.5 s at 0.02 s a frame gives 25.
void TestHost::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / input.elapsed))); }

bool TestHost::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    // The last step may have met the condition, so it is checked once more.
    return done();
}

void TestHost::Press(Vector2 position) { input.pointer.push_back({PointerEvent::Kind::Down, pointer_ = position}); }

void TestHost::MoveTo(Vector2 position) { input.pointer.push_back({PointerEvent::Kind::Move, pointer_ = position}); }

void TestHost::Release() { input.pointer.push_back({PointerEvent::Kind::Up, pointer_}); }

void TestHost::Tap(Vector2 position) {
    Press(position);
    Step();
    Release();
    Step();
}

}  // namespace tests
