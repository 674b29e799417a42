#pragma once

#include "Engine/Scene/Object.h"

namespace engine {
class ParticleSystem;
}

namespace content {

/// The game's small particle effects. Each is built on a new child `name` of `parent` at `at`, leaves its particles
/// where they were sent out, and stays idle until played unless it says otherwise. All are short and hold few
/// particles, so that a busy plot pays little for them.
class Effects {
public:
    /// Pale chips thrown up and out of a saw's or planer's cut, for about half a second.
    static engine::Ref<engine::ParticleSystem> Sawdust(engine::Ref<engine::Object> parent, engine::Vector3 at);
    /// Bright sparks that spray from a metal cut and fall, for about half a second.
    static engine::Ref<engine::ParticleSystem> Sparks(engine::Ref<engine::Object> parent, engine::Vector3 at);
    /// A spray of sparks, or of clay dust when `sparks` is false, sent out at once by `Emit` where a stamping head
    /// strikes (about a dozen make one strike); it has no emission of its own.
    static engine::Ref<engine::ParticleSystem> Strike(engine::Ref<engine::Object> parent, engine::Vector3 at,
                                                      bool sparks);
    /// A small puff of dust, sent out at once by `Emit` where a house piece lands (about eight make one puff);
    /// it has no emission of its own, and whoever sends it out gives it its tint through its start colour.
    static engine::Ref<engine::ParticleSystem> LandingDust(engine::Ref<engine::Object> parent, engine::Vector3 at);
    /// Gold coins that jump up and tumble down, `scale` times as large and as high as on the plot; plays as soon as its
    /// object is made.
    static engine::Ref<engine::ParticleSystem> CoinBurst(engine::Ref<engine::Object> parent, engine::Vector3 at,
                                                         float scale = 1);
    /// Pale puffs left behind on the ground for as long as its object is shown.
    static engine::Ref<engine::ParticleSystem> Trail(engine::Ref<engine::Object> parent, engine::Vector3 at);
    /// Coloured paper that showers down the screen, over everything, whenever its object is shown, and goes on
    /// raining lightly while it stays shown. It is sent out across `area` around `at`, both in fractions of the screen
    /// (x from the left edge, y up from the bottom): (0.5, 1) is the top's middle.
    static engine::Ref<engine::ParticleSystem> Confetti(engine::Ref<engine::Object> parent, engine::Vector3 at,
                                                        engine::Vector3 area);
};

}  // namespace content
