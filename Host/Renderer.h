#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct DrawList;
}

namespace host {

/// A rectangle of the framebuffer in pixels from its bottom left.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Pixels read back from the framebuffer.
struct Capture {
    int width = 0;
    int height = 0;
    /// Four bytes a pixel, row by row from the top.
    std::vector<std::uint8_t> rgba;

    /// Throws `std::runtime_error` when the file cannot be written.
    void WritePng(const std::string& path) const;
};

/// Draws the engine's pictures with OpenGL ES 3.0.
///
/// Make it, use it and destroy it on the thread whose context is current; the context must outlive it. It keeps the
/// meshes and textures that it has seen on the GPU until they are no longer alive anywhere else.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears `viewport` of the framebuffer bound for drawing and draws the picture into it; the rest of the
    /// framebuffer is left alone. Throws `std::runtime_error` when the driver reports an error.
    void Draw(const engine::DrawList& picture, const Viewport& viewport);
    /// What the framebuffer bound for reading holds in `viewport`, such as the last picture drawn.
    Capture Read(const Viewport& viewport) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
