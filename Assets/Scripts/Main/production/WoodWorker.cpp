#include "Main/production/WoodWorker.h"

#include "Main/production/CuttingCycle.h"

void WoodWorker::OnEnable() { WorkerAnim = Owner()->Get<engine::Animator>(); }

void WoodWorker::OnStart() {
    WorkerAnim = Owner()->Get<engine::Animator>();
    elapsedTime = 0;
}

void WoodWorker::OnFrame() {
    // Only the wood cut runs faster in a production boost.
    AdvanceCut(*this, Machine::IsBoosted() ? 2.0f : 1.0f);
}

void WoodWorker::DoWork(float progress) { Cut(*this, progress); }
