#pragma once

#include <memory>
#include <span>

namespace host {

/// The rumble motors of the first game controller, when one is connected; otherwise nothing happens.
/// Once a frame, after `Runtime::Frame`, hand it `Runtime::Rumble()`:
///
///     rumble.Play(runtime.Rumble());
///
/// Needs SDL to be initialised by the window; it opens the controller subsystem itself.
class Rumble {
public:
    Rumble();
    ~Rumble();
    Rumble(const Rumble&) = delete;
    Rumble& operator=(const Rumble&) = delete;

    /// Pulses that begin now, in milliseconds; of several, the longest. A new pulse replaces one that still runs. A
    /// controller's motors need a moment to spin up, so a pulse lasts at least 50 ms.
    void Play(std::span<const int> pulses);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace host
