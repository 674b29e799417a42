#pragma once

#include "Main/production/Worker.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

/// Cuts logs into planks at a wood machine, one cut per work cycle.
class WoodWorker : public Worker {
public:
    /// The animator on the worker's own object, taken when it starts.
    Ref<engine::Animator> WorkerAnim;
    /// The log being cut.
    Ref<engine::Object> MyWood;
    /// The piece template.
    Ref<engine::Object> SpawnWood;
    /// The machine's piece container.
    Ref<engine::Object> MaterialZone;
    Ref<engine::Object> LocationData;
    /// Where pieces appear.
    Ref<engine::Object> MaterialSpawnPosition;
    /// The log's local start position.
    engine::Vector3 startpos;
    float elapsedTime = 0;
    /// Seconds of one cut.
    float duration = 1.3f;
    bool playCutParticle = false;
    bool spawnedResource = false;
    bool resetWood = false;
    Ref<engine::ParticleSystem> CutParticle;
    engine::Vector3 endpos;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    /// One step of the work cycle at `progress` (0..1).
    void DoWork(float progress);
};
