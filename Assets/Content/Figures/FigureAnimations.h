#pragma once

#include <memory>

namespace engine {
class AnimatorController;
}

namespace content {

/// The figures' animator controllers, built from code-made clips once and shared by every figure that plays them.
class FigureAnimations {
public:
    /// The states of the integer "State" of a walking figure.
    static constexpr int kIdle = 0;
    static constexpr int kWalk = 1;
    static constexpr int kCarry = 2;
    /// The layers over the base: arms held out for the carried stack (on unless a boost runs), then one pose for each
    /// kind of speed boost (off until it runs).
    static constexpr int kHoldLayer = 1;
    static constexpr int kHoverLayer = 2;
    static constexpr int kSurfLayer = 3;
    /// Over them all, off while anything is carried or a boost runs: the base's own arms, for empty hands.
    static constexpr int kFreeHandsLayer = 4;

    /// The states of a worker's "State".
    static constexpr int kWorking = 0;
    static constexpr int kResting = 1;

    /// The player, buyers, carriers and citizens: "State" (idle, walk, carry) with blends between, the integer
    /// "ABTest", and the three layers above.
    static std::shared_ptr<const engine::AnimatorController> Walker();
    /// A machine's worker: "State" (working, resting) and the float "AnimationController", which sets how far
    /// through one stroke of work the figure is (0..1).
    static std::shared_ptr<const engine::AnimatorController> Worker();
    /// A city-map citizen: it strolls while its flag "isWalking" is on and stands idle otherwise.
    static std::shared_ptr<const engine::AnimatorController> Citizen();
};

}  // namespace content
