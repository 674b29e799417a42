#pragma once

#include <chrono>
#include <functional>

#include "Engine/Graphics/DrawList.h"
#include "Host/AudioDevice.h"
#include "Host/EventTranslator.h"
#include "Host/FramePacer.h"
#include "Host/Renderer.h"
#include "Host/Rumble.h"

namespace engine {
class Runtime;
}

namespace host {

class Window;

/// Hands a runtime the window's events and the real time, frame after frame, shows what it draws and plays what it
/// asks of the speakers and the rumble motors.
///
/// While the window is minimised the runtime is paused and no frames run: the loop only waits for events.
class GameLoop {
public:
    GameLoop(Window& window, engine::Runtime& runtime);

    /// Runs frames until the window is closed or `interrupted` returns true; it is asked at least every quarter second.
    void Run(const std::function<bool()>& interrupted);

private:
    using Clock = std::chrono::steady_clock;

    void RunFrame();
    void Draw();
    void Play();
    /// With `--verbose`: when the first picture that shows anything is on the screen, and each frame in which the game
    /// stalled.
    void Report(Clock::time_point start, Clock::time_point drawing);

    Window& window_;
    engine::Runtime& runtime_;
    Renderer renderer_;
    AudioDevice audio_;
    Rumble rumble_;
    EventTranslator events_;
    FramePacer pacer_;
    engine::DrawList picture_;
    Clock::time_point lastFrame_;
    bool paused_ = false;
    bool verticalSync_ = false;
    int frames_ = 0;
    bool pictureShown_ = false;
};

}  // namespace host
