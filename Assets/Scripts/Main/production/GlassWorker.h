#pragma once

#include "Main/production/Worker.h"

namespace engine {
class Animator;
}  // namespace engine

/// Works a glass machine.
class GlassWorker : public Worker {
public:
    /// The animator on the worker's own object, taken when it starts.
    Ref<engine::Animator> WorkerAnim;
    float speed = 0.015f;
    Ref<engine::Object> MyMachinePart;
    Ref<engine::Object> SpawnGlass;
    Ref<engine::Object> MaterialZone;
    Ref<engine::Object> LocationData;
    Ref<engine::Object> SpawnPos;
    engine::Vector3 MachineMoveAmount{0, 0.00025f, 0};

    void OnEnable() override;
    void OnStart() override;

    /// Starts another work routine beside the running one.
    void onstart();
};
