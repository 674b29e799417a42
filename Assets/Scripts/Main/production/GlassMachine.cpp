#include "Main/production/GlassMachine.h"

#include "Main/production/BrickLocationData.h"

namespace {

/// Units a second that a pressing part moves per worker, and how far it goes before a pane drops.
constexpr float kStrokeSpeed = 0.7f;
constexpr float kStrokeReach = 0.8f;

}  // namespace

void GlassMachine::OnStart() {
    movingPart1StartPos = movingPart1->LocalPosition();
    movingPart2StartPos = movingPart2->LocalPosition();
}

void GlassMachine::OnFrame() {
    const Ref<BrickLocationData> grid = Grid();
    if (!HasCapacity()) {
        grid->MaxCapacity(true);
        return;
    }
    grid->MaxCapacity(false);
    MovePart(movingPart1, movingPart1StartPos, spawnPos1->Position(), CountWorkerForPart(1));
    MovePart(movingPart2, movingPart2StartPos, spawnPos2->Position(), CountWorkerForPart(2));
}

void GlassMachine::MovePart(Ref<engine::Object> movingPartTf, engine::Vector3 startPos, engine::Vector3 spawnPos,
                            int workerCnt) {
    if (Stroke(movingPartTf, startPos, workerCnt, kStrokeSpeed, kStrokeReach)) CrtResource(spawnPos);
}

void GlassMachine::RescaleMachine() { Rescale({}); }
