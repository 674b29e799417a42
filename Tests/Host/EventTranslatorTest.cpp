/*
 * Turns hand-made SDL events into the input that a game frame receives, and checks positions,
 * keys, text and window state. SetLayout gives the window and drawable sizes, Handle collects
 * events, and TakeFrame hands over what has gathered and starts the next frame empty. Small
 * builders fill in just the event fields that a test needs.
 */
#include "Host/EventTranslator.h"

#include <SDL.h>

#include <cstring>

#include "Tests/Support/EngineTest.h"

namespace host {
namespace {

using engine::Key;
using engine::PointerEvent;
using engine::Vector2;
using engine::Vector2Int;
using testing::ElementsAre;
using testing::IsEmpty;
using Kind = PointerEvent::Kind;

// The kind must match exactly, the position to within 0.0001.
MATCHER_P2(Pointer, kind, position, "") { return arg.kind == kind && engine::Distance(arg.position, position) < 1e-4f; }

SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Motion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

TEST(EventTranslatorTest, PositionsArePixelCentresFromTheBottomLeftOfTheGame) {
    struct Case {
        const char* name;
        Vector2Int window, drawable;
        int x, y;
        Vector2 position;
    };
    // The half pixel is added before scaling: with two drawable pixels to a window unit, x 10
    // gives 10.5 × 2 = 21 and y 20 gives 960 - 20.5 × 2 = 919. The bar is taken off last, in
    // drawable pixels: 100.5 × 2 - 125 = 76.
    const Case cases[] = {
        {"top left", {540, 960}, {540, 960}, 0, 0, {0.5f, 959.5f}},
        {"bottom right", {540, 960}, {540, 960}, 539, 959, {539.5f, 0.5f}},
        {"twice as dense", {270, 480}, {540, 960}, 10, 20, {21, 919}},
        // 1000 × 1000 keeps 750 × 1000 in the middle, after a bar of 125.
        {"beside a bar", {1000, 1000}, {1000, 1000}, 125, 999, {0.5f, 0.5f}},
        {"beside a bar, dense", {500, 500}, {1000, 1000}, 100, 0, {76, 999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventTranslator events;
        events.SetLayout(c.window, c.drawable);
        events.Handle(Button(SDL_MOUSEBUTTONDOWN, c.x, c.y));
        events.Handle(Button(SDL_MOUSEBUTTONUP, c.x, c.y));
        EXPECT_THAT(events.TakeFrame(0.01f).pointer,
                    ElementsAre(Pointer(Kind::Down, c.position), Pointer(Kind::Up, c.position)));
    }
}

TEST(EventTranslatorTest, AFrameGetsTheGameSizeElapsedTimeAndOnlyNewEvents) {
    EventTranslator events;
    events.SetLayout({960, 540}, {1920, 1080});
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 480, 270));
    const engine::FrameInput first = events.TakeFrame(0.25f);
    // A drawable 1080 high leaves the game 1080 × 3 / 4 = 810 across, without the side bars.
    EXPECT_EQ(first.screen, (Vector2Int{810, 1080}));
    EXPECT_EQ(first.elapsed, 0.25f);
    EXPECT_EQ(first.pointer.size(), 1u);
    EXPECT_THAT(events.TakeFrame(0.25f).pointer, IsEmpty());
}

TEST(EventTranslatorTest, MovesBetweenPressesAreMergedAndOtherButtonsIgnored) {
    EventTranslator events;
    events.SetLayout({100, 200}, {100, 200});
    // Of several moves in a row the last one counts, so x 1 and 2 give a single move to 2.5. A
    // left press or release closes the run, which keeps the path in order around it.
    events.Handle(Motion(1, 199));
    events.Handle(Motion(2, 199));
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 3, 199, SDL_BUTTON_RIGHT));
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 3, 199));
    events.Handle(Motion(4, 199));
    events.Handle(Motion(5, 199));
    events.Handle(Button(SDL_MOUSEBUTTONUP, 3, 199, SDL_BUTTON_RIGHT));
    events.Handle(Button(SDL_MOUSEBUTTONUP, 6, 199));
    EXPECT_THAT(events.TakeFrame(0.01f).pointer,
                ElementsAre(Pointer(Kind::Move, Vector2{2.5f, 0.5f}), Pointer(Kind::Down, Vector2{3.5f, 0.5f}),
                            Pointer(Kind::Move, Vector2{5.5f, 0.5f}), Pointer(Kind::Up, Vector2{6.5f, 0.5f})));
}

TEST(EventTranslatorTest, APressOnASideBarIsIgnoredButOneFromTheGameIsFollowedOntoIt) {
    EventTranslator events;
    events.SetLayout({1000, 1000}, {1000, 1000});
    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 10, 500));
    events.Handle(Button(SDL_MOUSEBUTTONUP, 10, 500));
    EXPECT_THAT(events.TakeFrame(0.01f).pointer, IsEmpty());

    events.Handle(Button(SDL_MOUSEBUTTONDOWN, 500, 500));
    // The release is on the left bar, at 10.5 - 125 = -114.5. It must still arrive, outside the
    // game's area, or the game would think the button held.
    events.Handle(Button(SDL_MOUSEBUTTONUP, 10, 500));
    EXPECT_THAT(events.TakeFrame(0.01f).pointer,
                ElementsAre(Pointer(Kind::Down, Vector2{375.5f, 499.5f}), Pointer(Kind::Up, Vector2{-114.5f, 499.5f})));
}

TEST(EventTranslatorTest, TextAndTheKeysThatTheGameReads) {
    EventTranslator events;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::strcpy(text.text.text, "h\xC3\xA9");
    events.Handle(text);
    // A held Backspace repeats, while repeats of Return and Escape are dropped. The keypad's Enter
    // counts as Enter, and a letter key gives no key at all, as letters arrive as text.
    for (const SDL_Event& event :
         {KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_BACKSPACE, true), KeyDown(SDLK_RETURN), KeyDown(SDLK_RETURN, true),
          KeyDown(SDLK_KP_ENTER), KeyDown(SDLK_ESCAPE), KeyDown(SDLK_ESCAPE, true), KeyDown(SDLK_a)})
        events.Handle(event);
    const engine::FrameInput frame = events.TakeFrame(0.01f);
    EXPECT_EQ(frame.text, "h\xC3\xA9");
    EXPECT_THAT(frame.keys, ElementsAre(Key::Backspace, Key::Backspace, Key::Enter, Key::Enter, Key::Escape));
}

TEST(EventTranslatorTest, WindowEventsAskToQuitOrPause) {
    EventTranslator events;
    events.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(events.Minimised());
    events.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(events.Minimised());
    EXPECT_FALSE(events.QuitRequested());

    // Each event gets a translator of its own, so that neither can pass on the strength of the
    // other.
    for (const SDL_Event& close : {WindowEvent(SDL_WINDOWEVENT_CLOSE), SDL_Event{.type = SDL_QUIT}}) {
        EventTranslator closing;
        closing.Handle(close);
        EXPECT_TRUE(closing.QuitRequested());
    }
}

}  // namespace
}  // namespace host
