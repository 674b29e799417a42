#pragma once

#include <memory>
#include <span>

#include "Engine/Audio/SoundRequest.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Input.h"

namespace engine {

struct DrawList;

/// The whole engine, as a host sees it. One exists at a time; the engine's free functions and services act on it.
class Runtime {
public:
    explicit Runtime(Settings settings = {});
    ~Runtime();

    /// Runs one frame. With a draw list, it also replaces that list's content with the frame's picture.
    void Frame(const FrameInput& input, DrawList* picture = nullptr);
    /// What the last frame asked of the sound device, in order; for the host to play once the frame is over.
    std::span<const SoundRequest> Sounds() const;
    /// Rumble pulses, in milliseconds, that begin with the last frame.
    std::span<const int> Rumble() const;
    void SetPaused(bool paused);
    /// Sends the quit notice and saves. A runtime that is destroyed without it ends like a killed process.
    void Quit();

private:
    struct Systems;

    void Draw(DrawList& picture);

    std::unique_ptr<Systems> systems_;
};

}  // namespace engine
