#include "Host/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "Engine/Core/Log.h"
#include "Host/StartupError.h"

namespace host {

namespace {

/// The drivers that show a window, of those that the desktop offers, unless `SDL_VIDEODRIVER` names others.
std::string VideoDrivers() {
    if (const char* chosen = std::getenv("SDL_VIDEODRIVER"); chosen && *chosen) return chosen;
    std::string drivers;
    for (const auto& [driver, variable] : {std::pair{"x11", "DISPLAY"}, std::pair{"wayland", "WAYLAND_DISPLAY"}}) {
        const char* value = std::getenv(variable);
        if (value && *value) drivers += drivers.empty() ? driver : std::string(",") + driver;
    }
    return drivers;
}

/// The largest size of the same shape that fits the screen's free area, with room to spare for the window's frame.
engine::Vector2Int FitScreen(engine::Vector2Int size) {
    SDL_Rect free;
    if (SDL_GetDisplayUsableBounds(0, &free) != 0 || free.w <= 0 || free.h <= 0) return size;
    const float scale = std::min({1.0f, 0.9f * free.w / size.x, 0.9f * free.h / size.y});
    return {std::max(1, static_cast<int>(size.x * scale)), std::max(1, static_cast<int>(size.y * scale))};
}

}  // namespace

Window::Window(const std::string& title, engine::Vector2Int size) {
    // Without a display to try, the window system's libraries would only print their own complaints.
    const std::string drivers = VideoDrivers();
    if (drivers.empty())
        throw StartupError("no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    // The host handles quit signals itself; and contexts come through EGL, as under the offscreen driver and on phones.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char* text) { engine::Log::Info("SDL: ", text); },
                             nullptr);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw StartupError(std::string("no display to open a window on (") + SDL_GetError() + ")");
    // The window system and the GL driver stay loaded for the rest of the process, even after the last window has
    // gone: the driver keeps memory that each unloading would leak.
    static const bool driverLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!driverLoaded) throw StartupError(std::string("OpenGL ES 3.0 is not available (") + SDL_GetError() + ")");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    size = FitScreen(size);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    const auto* version = context_ ? reinterpret_cast<const char*>(glGetString(GL_VERSION)) : nullptr;
    if (!version || !std::string_view(version).starts_with("OpenGL ES 3")) {
        const std::string reason = version ? version : SDL_GetError();
        Close();
        throw StartupError("OpenGL ES 3.0 is not available (" + reason + ")");
    }
    SetVerticalSync(false);
    engine::Log::Info("window through ", SDL_GetCurrentVideoDriver(), ", ", version, " on ",
                      reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

Window::~Window() { Close(); }

void Window::Close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

engine::Vector2Int Window::Size() const {
    engine::Vector2Int size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

engine::Vector2Int Window::DrawableSize() const {
    engine::Vector2Int size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

void Window::SetVerticalSync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace host
