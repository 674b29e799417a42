#include "Main/production/FurnitureWorker.h"

#include "Main/production/CuttingCycle.h"

void FurnitureWorker::OnEnable() { WorkerAnim = Owner()->Get<engine::Animator>(); }

void FurnitureWorker::OnStart() {
    WorkerAnim = Owner()->Get<engine::Animator>();
    elapsedTime = 0;
}

void FurnitureWorker::OnFrame() {
    // The production boost does not hurry the furniture cut.
    AdvanceCut(*this, 1);
}

void FurnitureWorker::DoWork(float progress) { Cut(*this, progress); }
