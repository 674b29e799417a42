#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Runtime.h"

namespace tests {

/// Steps a runtime with scripted input and a fixed frame time.
class TestHost {
public:
    explicit TestHost(engine::Settings settings = {});
    ~TestHost();

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// Steps one frame and fills `picture` with what it shows.
    void Draw(engine::DrawList& picture) { Frame(&picture); }
    /// False if `done` still does not hold after `maxFrames`.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& done, int maxFrames = 600);

    /// These reach the engine with the next frame. Pixels from the bottom left.
    void Press(engine::Vector2 position);
    void MoveTo(engine::Vector2 position);
    void Release();
    void Type(const std::string& text) { input.text += text; }
    void PressKey(engine::Key key) { input.keys.push_back(key); }
    /// Presses, steps, releases and steps again.
    void Tap(engine::Vector2 position);

    /// Every error and exception logged and not yet taken.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    engine::Runtime& Runtime() { return runtime_; }

    /// What the next frame gets; `elapsed` and `screen` stay as set.
    engine::FrameInput input;

private:
    void Frame(engine::DrawList* picture);

    std::vector<std::string> errors_;
    engine::LogListener errorListener_;
    engine::Runtime runtime_;
    engine::Vector2 pointer_;
};

}  // namespace tests
