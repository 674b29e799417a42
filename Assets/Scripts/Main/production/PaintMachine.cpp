/*
 * Adds frame time to a timer while there is room, and makes one piece at `spawnPos1` when it
 * passes the interval.
 */
#include "Main/production/PaintMachine.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/SerializedDataManager.h"
#include "Other/Tools/A.h"

void PaintMachine::OnStart() {
    fluidMat = Owner()->ChildAt(0)->Get<engine::MeshRenderer>()->Material();
    if (const engine::MaterialPtr& paint = A::LS()->paintMaterial) fluidMat->SetColor(paint->GetColor());
}

void PaintMachine::OnFrame() {
    const Ref<BrickLocationData> grid = Grid();
    if (!HasCapacity()) {
        grid->MaxCapacity(true);
        // The timer keeps its value while full, so a part-run interval resumes once there is room.
        return;
    }
    grid->MaxCapacity(false);
    timer += A::DT();
    if (timer <= GetSpawnSpeedForWorkers()) return;
    // Drops the overshoot, so a frame makes at most one piece.
    timer = 0;
    CrtResource(spawnPos1->Position());
}

float PaintMachine::GetSpawnSpeedForWorkers() {
    switch (Record().workers) {
        case 2: return 0.75f;
        case 3: return 0.5f;
        case 4: return 0.25f;
        // Covers one worker and counts outside 2 to 4.
        default: return 1;
    }
}

void PaintMachine::RescaleMachine() { Rescale({}); }
