#pragma once

#include "Main/production/Worker.h"

namespace engine {
class Animator;
}  // namespace engine

/// Works a paint machine.
class PaintWorker : public Worker {
public:
    /// The animator on the worker's own object, taken when it starts.
    Ref<engine::Animator> WorkerAnim;
    float speed = 0.015f;
    Ref<engine::Object> MaterialZone;

    void OnEnable() override;
    void OnStart() override;

    /// Starts another work routine beside the running one.
    void onstart();
};
