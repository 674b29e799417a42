#pragma once

#include <memory>

namespace host {

/// An OpenGL ES 3.0 context without a visible window, for tests, benchmarks and screenshots. It is current on the
/// thread that made it, and its default framebuffer is `width` × `height`.
///
/// Without a display it uses the offscreen video driver. Throws `std::runtime_error` when no context can be had.
class GlContext {
public:
    GlContext(int width, int height);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Waits until everything drawn so far is finished.
    void Finish() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    int width_;
    int height_;
};

}  // namespace host
