/*
 * Each enabling fetches the animator again and starts a sweep routine with `CutParticle`;
 * `onstart` starts one more with the animator already held.
 */
#include "Main/production/MetalWorker.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"

void MetalWorker::OnEnable() {
    WorkerAnim = Owner()->Get<engine::Animator>();
    StartRoutine(SweepCycle(WorkerAnim, speed, CutParticle));
}

void MetalWorker::OnStart() { WorkerAnim = Owner()->Get<engine::Animator>(); }

void MetalWorker::onstart() { StartRoutine(SweepCycle(WorkerAnim, speed, CutParticle)); }
