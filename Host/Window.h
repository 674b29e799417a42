#pragma once

#include <string>

#include "Engine/Core/Vector.h"

struct SDL_Window;

namespace host {

/// The program's one window, with an OpenGL ES 3.0 context current on the calling thread. It starts the window
/// system, which stays started for the rest of the process.
class Window {
public:
    /// `size` is in window units; a window larger than the screen is shrunk to fit, keeping its shape. Throws
    /// `StartupError` when there is no display or no OpenGL ES 3.0.
    Window(const std::string& title, engine::Vector2Int size);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// In the units of pointer events.
    engine::Vector2Int Size() const;
    /// In pixels, which a high-density screen has more of.
    engine::Vector2Int DrawableSize() const;
    /// Whether the driver waits for the screen's refresh when showing a frame.
    void SetVerticalSync(bool on);
    /// Shows what was drawn since the last call.
    void Present();

private:
    void Close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace host
