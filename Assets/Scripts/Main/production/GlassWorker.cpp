/*
 * Starts the press cycle on the worker's animator, passing null where the brick worker hands over
 * its output grid.
 */
#include "Main/production/GlassWorker.h"

#include "Engine/Animation/Animator.h"

void GlassWorker::OnEnable() {
    WorkerAnim = Owner()->Get<engine::Animator>();
    StartRoutine(PressCycle(WorkerAnim, speed, nullptr, nullptr, {}));
}

void GlassWorker::OnStart() { WorkerAnim = Owner()->Get<engine::Animator>(); }

void GlassWorker::onstart() { StartRoutine(PressCycle(WorkerAnim, speed, nullptr, nullptr, {})); }
