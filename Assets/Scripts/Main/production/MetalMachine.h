#pragma once

#include "Main/production/Machine.h"

/// Feeds rods under cutters on two lanes.
class MetalMachine : public Machine {
public:
    Ref<engine::Object> steelRod1;
    Ref<engine::Object> steelRod2;
    Ref<engine::Object> cutter1;
    Ref<engine::Object> cutter2;
    Ref<engine::Object> SpawnMetal;
    /// World positions recorded at start.
    engine::Vector3 steelRod1StartPos;
    engine::Vector3 steelRod2StartPos;
    engine::Vector3 cutter1StartPos;
    engine::Vector3 cutter2StartPos;

    void OnStart() override;
    void OnFrame() override;

    /// One frame of one lane: rod and cutter with their world start positions.
    void MovePart(Ref<engine::Object> rodTf, engine::Vector3 rodStartPos, Ref<engine::Object> cutterTf,
                  engine::Vector3 cutterStartPos, engine::Vector3 spawnPos, int workerCnt);
    /// One piece at world position `pos`, as `CrtResource`.
    void CrtSteel(engine::Vector3 pos);

protected:
    void RescaleMachine() override;
};
