#pragma once

#include "Main/production/Worker.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class MetalMachine;

/// Works a metal machine.
class MetalWorker : public Worker {
public:
    /// The animator on the worker's own object, taken when it starts.
    Ref<engine::Animator> WorkerAnim;
    float speed = 0.015f;
    Ref<engine::ParticleSystem> CutParticle;
    Ref<engine::Object> MyMetal;
    Ref<engine::Object> SpawnMetal;
    Ref<engine::Object> MaterialZone;
    Ref<engine::Object> LocationData;
    Ref<engine::Object> MaterialSpawnPosition;
    Ref<MetalMachine> metalMachine;

    void OnEnable() override;
    void OnStart() override;

    /// Starts another work routine beside the running one.
    void onstart();
};
