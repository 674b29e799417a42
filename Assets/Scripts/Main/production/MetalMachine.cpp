/*
 * Runs two independent cutting lines that share one output grid. Each line advances with its own
 * worker count and drops a piece at its spawn point when the cutter has gone far enough, then both
 * parts return to their start positions. A full grid halts both lines.
 */
#include "Main/production/MetalMachine.h"

#include "Main/production/BrickLocationData.h"
#include "Other/Tools/A.h"

namespace {

/// Units a second that a cutter moves per worker, and how far it goes before a piece drops. The rod moves one unit
/// a second per worker, boost or not.
constexpr float kCutterSpeed = 0.45f;
constexpr float kCutterReach = 0.5f;

}  // namespace

// These positions must be taken before anything moves, since every cycle measures from them and
// returns to them.
void MetalMachine::OnStart() {
    steelRod1StartPos = steelRod1->Position();
    steelRod2StartPos = steelRod2->Position();
    cutter1StartPos = cutter1->Position();
    cutter2StartPos = cutter2->Position();
}

void MetalMachine::OnFrame() {
    const Ref<BrickLocationData> grid = Grid();
    // Returning before the moves freezes the parts in mid-stroke, and they carry on from there
    // once there is room.
    if (!HasCapacity()) {
        grid->MaxCapacity(true);
        return;
    }
    grid->MaxCapacity(false);
    MovePart(steelRod1, steelRod1StartPos, cutter1, cutter1StartPos, spawnPos1->Position(), CountWorkerForPart(1));
    MovePart(steelRod2, steelRod2StartPos, cutter2, cutter2StartPos, spawnPos2->Position(), CountWorkerForPart(2));
}

void MetalMachine::MovePart(Ref<engine::Object> rodTf, engine::Vector3 rodStartPos, Ref<engine::Object> cutterTf,
                            engine::Vector3 cutterStartPos, engine::Vector3 spawnPos, int workerCnt) {
    if (workerCnt < 1) return;
    const auto workers = static_cast<float>(workerCnt);
    const float boost = IsBoosted() ? 2.0f : 1.0f;
    rodTf->Translate(engine::kRight * (workers * A::DT()));
    cutterTf->Translate(-engine::kUp * (kCutterSpeed * workers * boost * A::DT()));
    // One worker needs about 1.1 seconds per piece (0.5 / 0.45); two boosted workers need about
    // 0.28 (0.5 / 1.8).
    if (engine::Distance(cutterTf->Position(), cutterStartPos) < kCutterReach) return;
    cutterTf->SetPosition(cutterStartPos);
    rodTf->SetPosition(rodStartPos);
    CrtSteel(spawnPos);
}

void MetalMachine::CrtSteel(engine::Vector3 pos) { CrtResource(pos); }

void MetalMachine::RescaleMachine() { Rescale({}); }
