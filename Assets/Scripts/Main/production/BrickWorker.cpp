/*
 * Runs the press cycle on the worker's animator, handing it the output grid found on LocationData;
 * each enabling starts a routine of its own.
 */
#include "Main/production/BrickWorker.h"

#include "Engine/Animation/Animator.h"
#include "Main/production/BrickLocationData.h"

void BrickWorker::OnEnable() {
    WorkerAnim = Owner()->Get<engine::Animator>();
    StartRoutine(PressCycle(WorkerAnim, speed, LocationData->Get<BrickLocationData>(), nullptr, {}));
}

void BrickWorker::OnStart() { WorkerAnim = Owner()->Get<engine::Animator>(); }

void BrickWorker::onstart() {
    StartRoutine(PressCycle(WorkerAnim, speed, LocationData->Get<BrickLocationData>(), nullptr, {}));
}
