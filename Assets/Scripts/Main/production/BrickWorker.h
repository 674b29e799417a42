#pragma once

#include "Main/production/Worker.h"

namespace engine {
class Animator;
}  // namespace engine

/// Presses bricks at a brick machine.
class BrickWorker : public Worker {
public:
    /// The animator on the worker's own object, taken when it starts.
    Ref<engine::Animator> WorkerAnim;
    /// The object with the machine's output grid.
    Ref<engine::Object> LocationData;
    float speed = 0.015f;
    Ref<engine::Object> MyMachinePart;
    Ref<engine::Object> SpawnBrick;
    Ref<engine::Object> MaterialZone;
    Ref<engine::Object> SpawnPos;
    engine::Vector3 MachineMoveAmount{0, 0.00025f, 0};

    void OnEnable() override;
    void OnStart() override;

    /// Starts another work routine beside the running one.
    void onstart();
};
