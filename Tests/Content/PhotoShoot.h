#pragma once

#include <string>

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Tests/Support/TestHost.h"

namespace engine {
class Camera;
}

namespace tests {

/// A picture of a test's scene for a person to look at, drawn offscreen at `size` and lit as the game lights its
/// plots. Made before the first frame that it draws; the host's screen takes its size.
class PhotoShoot {
public:
    PhotoShoot(TestHost& host, engine::Vector2Int size);

    /// The main camera at `position`, turned by `euler`, with the game's lighting and its sun.
    engine::Ref<engine::Camera> Camera(engine::Vector3 position, engine::Vector3 euler);
    /// Draws a frame and writes it to the tests' folder as `file`.
    void Take(const std::string& file);

private:
    TestHost& host_;
    engine::Vector2Int size_;
    host::GlContext context_;
    host::Renderer renderer_;
};

}  // namespace tests
