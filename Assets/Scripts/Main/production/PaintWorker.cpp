/*
 * Each enabling fetches the animator again and starts a sweep routine without particles; `onstart`
 * starts one more.
 */
#include "Main/production/PaintWorker.h"

#include "Engine/Animation/Animator.h"

void PaintWorker::OnEnable() {
    WorkerAnim = Owner()->Get<engine::Animator>();
    StartRoutine(SweepCycle(WorkerAnim, speed, nullptr));
}

void PaintWorker::OnStart() { WorkerAnim = Owner()->Get<engine::Animator>(); }

void PaintWorker::onstart() { StartRoutine(SweepCycle(WorkerAnim, speed, nullptr)); }
