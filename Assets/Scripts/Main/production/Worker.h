#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class BrickLocationData;
class Machine;

/// One worker at a machine. Its animator takes "State" (0 working, 1 idle) and "AnimationController" (0..1).
class Worker : public MB {
public:
    Ref<Machine> machine;

protected:
    Worker() = default;
    Worker(const Worker&) = default;

    /// The work of a pressing worker, for as long as its object is shown: each cycle first checks that the machine
    /// has room (and, with `grid`, that the output grid is not full), else idles 1 s; then animates two halves at
    /// `speed` per frame at 60 frames a second. With `bobPart` that part rises by `bob` each frame of the first half
    /// and sinks back in the second.
    engine::Routine PressCycle(Ref<engine::Animator> anim, float speed, Ref<BrickLocationData> grid,
                               Ref<engine::Object> bobPart, engine::Vector3 bob);
    /// The work of a feeding worker: one sweep of `speed` per frame whatever the frame time, playing `cut` (may be
    /// empty) once a fifth of the way through.
    engine::Routine SweepCycle(Ref<engine::Animator> anim, float speed, Ref<engine::ParticleSystem> cut);
};
