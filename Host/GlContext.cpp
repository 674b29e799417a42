/*
 * Opens a hidden SDL window of the given size, makes an OpenGL ES 3.0 context current on it and
 * destroys both, context first, at the end.
 */
#include "Host/GlContext.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace host {

struct GlContext::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

GlContext::GlContext(int width, int height) : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
    // The final 0 keeps a driver that the environment already names. This must precede the start
    // of video, when SDL picks its driver.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Video and the GL library stay loaded for the rest of the process: the driver keeps memory that it would leak
    // on each unloading.
    static const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
    // The static is initialised once per process, so after a failed start each later construction
    // throws here too.
    if (!started) throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
    impl_->window = SDL_CreateWindow("", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (impl_->window) impl_->context = SDL_GL_CreateContext(impl_->window);
    if (!impl_->context) {
        // Copied first, as destroying the window may replace SDL's error text. A constructor that
        // throws gets no destructor call, so the window is released here.
        const std::string reason = SDL_GetError();
        if (impl_->window) SDL_DestroyWindow(impl_->window);
        throw std::runtime_error("no OpenGL ES 3.0 context: " + reason);
    }
    SDL_GL_MakeCurrent(impl_->window, impl_->context);
    glViewport(0, 0, width, height);
}

GlContext::~GlContext() {
    SDL_GL_DeleteContext(impl_->context);
    SDL_DestroyWindow(impl_->window);
}

void GlContext::Finish() const { glFinish(); }

}  // namespace host
