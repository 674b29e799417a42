#include "Main/production/BrickMachine.h"

#include "Main/production/BrickLocationData.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionGameObject.h"

namespace {

/// The A/B layout in which a machine may need input pieces.
constexpr int kInputLayout = 888;
/// Units a second that a pressing part moves per worker, and how far it goes before a piece drops.
constexpr float kStrokeSpeed = 0.7f;
constexpr float kStrokeReach = 0.8f;

}  // namespace

void BrickMachine::OnStart() {
    movingPart1StartPos = movingPart1->LocalPosition();
    movingPart2StartPos = movingPart2->LocalPosition();
    if (Inventory && !(ABTestManager::Instance->NewContent2 == kInputLayout && isRequireResource)) {
        Hide(Parent(Inventory));
    }
}

void BrickMachine::OnFrame() {
    const Ref<BrickLocationData> grid = Grid();
    if (!HasCapacity()) {
        grid->MaxCapacity(true);
        return;
    }
    if (ABTestManager::Instance->NewContent2 == kInputLayout && isRequireResource && Inventory) {
        if (Inventory->ChildCount() >= 1) {
            grid->MaxCapacity(false);
            MovePart(movingPart1, movingPart1StartPos, spawnPos1->Position(), CountWorkerForPart(1));
        }
        // Lane 1 may just have taken the last input piece; then lane 2 waits for the next one.
        if (Inventory->ChildCount() == 0) {
            grid->MaxCapacity(true);
            return;
        }
        grid->MaxCapacity(false);
    } else {
        grid->MaxCapacity(false);
        MovePart(movingPart1, movingPart1StartPos, spawnPos1->Position(), CountWorkerForPart(1));
    }
    MovePart(movingPart2, movingPart2StartPos, spawnPos2->Position(), CountWorkerForPart(2));
}

void BrickMachine::MovePart(Ref<engine::Object> movingPartTf, engine::Vector3 startPos, engine::Vector3 spawnPos,
                            int workerCnt) {
    if (!Stroke(movingPartTf, startPos, workerCnt, kStrokeSpeed, kStrokeReach)) return;
    if (ABTestManager::Instance->NewContent2 == kInputLayout && isRequireResource && Inventory) ConsumeInput(Inventory);
    CrtResource(spawnPos);
}

void BrickMachine::RescaleMachine() { Rescale({0, 0, 0.7f}); }
