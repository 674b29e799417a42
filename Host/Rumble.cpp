/*
 * Turns a frame's pulse lengths into one SDL rumble call, on a controller that is opened on demand
 * and kept until it is detached or the owner is destroyed.
 */
#include "Host/Rumble.h"

#include <SDL.h>

#include <algorithm>

#include "Engine/Core/Log.h"

namespace host {
namespace {

constexpr int kShortestPulse = 50;
/// Both motors at three quarters: strong enough to feel, short of a jolt.
constexpr Uint16 kStrength = 0xC000;

}  // namespace

struct Rumble::Impl {
    bool ready = false;
    SDL_GameController* controller = nullptr;

    // Null when no controller can be opened. A failed open leaves the pointer null, so the loop
    // tries the next joystick.
    SDL_GameController* Controller() {
        if (controller && !SDL_GameControllerGetAttached(controller)) {
            SDL_GameControllerClose(controller);
            controller = nullptr;
        }
        for (int i = 0; !controller && i < SDL_NumJoysticks(); ++i) {
            if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
        }
        return controller;
    }
};

Rumble::Rumble() : impl_(std::make_unique<Impl>()) {
    impl_->ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!impl_->ready) engine::Log::Warning("Game controllers are not available: ", SDL_GetError());
}

Rumble::~Rumble() {
    // Close the controller while its subsystem is still running.
    if (impl_->controller) SDL_GameControllerClose(impl_->controller);
    if (impl_->ready) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Rumble::Play(std::span<const int> pulses) {
    if (!impl_->ready || pulses.empty()) return;
    SDL_GameController* controller = impl_->Controller();
    if (!controller) return;
    // Pulses of 20 and 30 give 50; 20 and 120 give 120. The dereference relies on the empty check
    // above.
    const int longest = std::max(*std::ranges::max_element(pulses), kShortestPulse);
    SDL_GameControllerRumble(controller, kStrength, kStrength, static_cast<Uint32>(longest));
}

}  // namespace host
