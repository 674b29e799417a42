#pragma once

#include "Engine/Core/Input.h"
#include "Host/GameArea.h"

union SDL_Event;

namespace host {

/// Turns window-system events into the engine's frame input, and notes what they ask of the host itself.
///
/// The left mouse button, or a finger through the mouse events that the system makes of it, is the engine's pointer.
/// A press that starts on a side bar is ignored; one that starts in the game is followed wherever it goes.
class EventTranslator {
public:
    /// `windowSize` is in the window units in which events come, `drawableSize` in pixels. They differ on a
    /// high-density screen.
    void SetLayout(engine::Vector2Int windowSize, engine::Vector2Int drawableSize);
    /// The game's part of the drawable.
    const PixelRect& Area() const { return area_; }

    void Handle(const SDL_Event& event);
    /// What was gathered since the last call, as the input of a frame of `elapsed` real seconds.
    engine::FrameInput TakeFrame(float elapsed);

    /// Set once the window has been closed, and for good.
    bool QuitRequested() const { return quitRequested_; }
    bool Minimised() const { return minimised_; }

private:
    void AddPointer(engine::PointerEvent::Kind kind, int x, int y);

    engine::FrameInput frame_;
    engine::Vector2 scale_{1, 1};
    int drawableHeight_ = 0;
    PixelRect area_;
    bool pressed_ = false;
    bool quitRequested_ = false;
    bool minimised_ = false;
};

}  // namespace host
