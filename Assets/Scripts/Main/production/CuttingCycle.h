#pragma once

#include <algorithm>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/Machine.h"
#include "Other/Tools/A.h"

// The work cycle of the workers who make the pieces themselves, the wood and furniture workers: one cut of
// `duration` seconds per cycle, one piece per cut. `Cutter` is the worker, with their shared fields.

/// One frame of the cycle; `rate` is how fast the cycle's clock runs.
template <class Cutter>
void AdvanceCut(Cutter& worker, float rate) {
    worker.elapsedTime += A::DT() * rate;
    if (worker.elapsedTime <= worker.duration) {
        worker.DoWork(worker.elapsedTime / worker.duration);
        return;
    }
    worker.MyWood->SetLocalPosition(worker.startpos);
    worker.elapsedTime = 0;
    worker.playCutParticle = worker.spawnedResource = worker.resetWood = false;
}

/// The cycle at `progress` (0..1): the log slides in, the cut begins, and late in the cut a piece drops.
template <class Cutter>
void Cut(Cutter& worker, float progress) {
    const Ref<BrickLocationData> grid = worker.LocationData->template Get<BrickLocationData>();
    if (!worker.machine->HasCapacity()) {
        // A full machine holds the cycle at its start, so the next cut begins afresh once there is room.
        grid->MaxCapacity(true);
        worker.WorkerAnim->SetInteger("State", 1);
        worker.elapsedTime = 0;
        worker.playCutParticle = worker.spawnedResource = worker.resetWood = false;
        return;
    }
    grid->MaxCapacity(false);
    worker.WorkerAnim->SetInteger("State", 0);
    worker.WorkerAnim->SetFloat("AnimationController", progress);
    if (progress <= 0.25f) {
        engine::Vector3 at = worker.MyWood->LocalPosition();
        at.x = std::clamp(at.x + 5 * A::DT(), std::min(worker.startpos.x, -1.0f), -1.0f);
        worker.MyWood->SetLocalPosition(at);
        if (!worker.playCutParticle && progress > 0.1f) {
            worker.playCutParticle = true;
            if (worker.CutParticle) worker.CutParticle->Play();
        }
    }
    if (!worker.resetWood && progress > 0.8f) {
        Machine::MakePiece(worker.SpawnWood, worker.MaterialZone, worker.MaterialSpawnPosition->Position(),
                           worker.LocationData);
        worker.MyWood->SetLocalPosition(worker.startpos);
        worker.spawnedResource = worker.resetWood = true;
    }
}
