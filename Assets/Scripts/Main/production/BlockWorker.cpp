/*
 * Starts the worker's press cycle on each enable, and again when `onstart` is called.
 */
#include "Main/production/BlockWorker.h"

#include "Engine/Animation/Animator.h"
#include "Main/production/BrickLocationData.h"

void BlockWorker::OnEnable() {
    // Fetched here as well as in `OnStart`, because the routine started next takes the animator as
    // an argument.
    WorkerAnim = Owner()->Get<engine::Animator>();
    StartRoutine(
        PressCycle(WorkerAnim, speed, LocationData->Get<BrickLocationData>(), MyMachinePart, MachineMoveAmount));
}

void BlockWorker::OnStart() { WorkerAnim = Owner()->Get<engine::Animator>(); }

void BlockWorker::onstart() {
    StartRoutine(
        PressCycle(WorkerAnim, speed, LocationData->Get<BrickLocationData>(), MyMachinePart, MachineMoveAmount));
}
