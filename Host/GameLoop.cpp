#include "Host/GameLoop.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <thread>

#include "Engine/Core/Application.h"
#include "Engine/Runtime.h"
#include "Host/Window.h"

namespace host {

GameLoop::GameLoop(Window& window, engine::Runtime& runtime) : window_(window), runtime_(runtime) {}

void GameLoop::Run(const std::function<bool()>& interrupted) {
    lastFrame_ = Clock::now();
    while (!interrupted()) {
        events_.SetLayout(window_.Size(), window_.DrawableSize());
        for (SDL_Event event; SDL_PollEvent(&event);) events_.Handle(event);
        if (events_.QuitRequested()) return;

        if (events_.Minimised() != paused_) {
            paused_ = events_.Minimised();
            runtime_.SetPaused(paused_);
            // The time spent minimised is no frame's time.
            lastFrame_ = Clock::now();
        }
        if (paused_) {
            SDL_WaitEventTimeout(nullptr, 250);
        } else {
            RunFrame();
        }
    }
}

void GameLoop::RunFrame() {
    const Clock::time_point start = Clock::now();
    const float elapsed = std::chrono::duration<float>(start - lastFrame_).count();
    lastFrame_ = start;

    runtime_.Frame(events_.TakeFrame(elapsed), &picture_);
    Draw();
    window_.Present();
    Play();

    // The game may change its wishes in any frame.
    const engine::Application& application = engine::Application::Current();
    const bool verticalSync = application.verticalSyncCount > 0;
    if (verticalSync != verticalSync_) window_.SetVerticalSync(verticalSync_ = verticalSync);
    const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    const double sleep = pacer_.SleepAfterFrame(now, verticalSync ? 0 : application.targetFrameRate);
    if (sleep > 0) std::this_thread::sleep_for(std::chrono::duration<double>(sleep));
}

void GameLoop::Draw() {
    const engine::Vector2Int drawable = window_.DrawableSize();
    const PixelRect& area = events_.Area();
    // The side bars stay black; the renderer clears and fills the game area.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawable.x, drawable.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    renderer_.Draw(picture_, {area.x, area.y, area.width, area.height});
}

void GameLoop::Play() {
    audio_.Play(runtime_.Sounds());
    rumble_.Play(runtime_.Rumble());
}

}  // namespace host
