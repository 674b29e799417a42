/*
 * Runs the real game loop on an offscreen window and watches it through a component in the scene.
 * Events go into SDL's own queue with Send, and RunUntil then turns the loop until a condition
 * holds or the turns run out. The probe's counters carry on from one run to the next within a
 * test.
 */
#include "Host/GameLoop.h"

#include <SDL.h>

#include <cstdlib>

#include "Engine/Core/Input.h"
#include "Engine/Scene/Scene.h"
#include "Host/Window.h"
#include "Tests/Support/EngineTest.h"

namespace host {
namespace {

using engine::Vector2;
using engine::Vector2Int;

struct Probe : engine::Component {
    void OnFrame() override {
        ++frames;
        screen = engine::Input::ScreenSize();
        if (engine::Input::WentDown()) pressedAt = engine::Input::Position();
    }
    void OnPause(bool isPaused) override { paused = isPaused; }

    int frames = 0;
    Vector2Int screen;
    // Stays at (-1, -1) until a press is seen.
    Vector2 pressedAt{-1, -1};
    bool paused = false;
};

/// A real window and loop on the offscreen driver, which needs no display.
class GameLoopTest : public tests::EngineTest {
protected:
    GameLoopTest() : window(Offscreen()) { probe = engine::NewObject()->Add<Probe>(); }

    static Window Offscreen() {
        // SDL reads this variable when it starts its video, so it must be set before the window is
        // made.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        return Window("test", {300, 400});
    }

    static void Send(SDL_Event event) { SDL_PushEvent(&event); }

    /// Runs the loop until `done`, or for 60 turns at most.
    void RunUntil(const std::function<bool()>& done) {
        turns = 0;
        // Counts just the turns on which done() was false, and gives up when the count reaches 61.
        loop.Run([&] { return done() || ++turns > 60; });
    }

    static SDL_Event Event(Uint32 type) {
        SDL_Event event{};
        event.type = type;
        return event;
    }

    static SDL_Event WindowEvent(SDL_WindowEventID id) {
        SDL_Event event = Event(SDL_WINDOWEVENT);
        event.window.event = id;
        return event;
    }

    Window window;
    // Declared after the window it uses, so it is made later and destroyed first.
    GameLoop loop{window, host.Runtime()};
    engine::Ref<Probe> probe;
    int turns = 0;
};

TEST_F(GameLoopTest, FramesGetThePointerInGamePixelsAndTheGameSize) {
    SDL_Event press = Event(SDL_MOUSEBUTTONDOWN);
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 10;
    press.button.y = 20;
    Send(press);
    RunUntil([&] { return probe->frames >= 2; });
    EXPECT_EQ(probe->screen, window.DrawableSize());
    const float scale = static_cast<float>(window.DrawableSize().x) / window.Size().x;
    EXPECT_THAT(probe->pressedAt, tests::Near(Vector2{10.5f * scale, window.DrawableSize().y - 20.5f * scale}));
}

TEST_F(GameLoopTest, MinimisingPausesAndStopsFramesUntilRestored) {
    // A component hears of pauses once it has started.
    RunUntil([&] { return probe->frames >= 1; });
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // Waits on turns, as the frame count must stand still while minimised and would never end the
    // run.
    RunUntil([&] { return turns >= 2; });
    EXPECT_TRUE(probe->paused);
    EXPECT_EQ(probe->frames, 1);

    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    RunUntil([&] { return probe->frames >= 2; });
    EXPECT_FALSE(probe->paused);
    EXPECT_EQ(probe->frames, 2);
}

TEST_F(GameLoopTest, ClosingTheWindowEndsTheLoop) {
    Send(Event(SDL_QUIT));
    RunUntil([] { return false; });
    // Had the event been missed, the count would have reached 61.
    EXPECT_LE(turns, 1);
}

}  // namespace
}  // namespace host
