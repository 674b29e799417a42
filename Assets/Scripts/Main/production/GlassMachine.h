#pragma once

#include "Main/production/Machine.h"

/// Makes glass panes on two lanes.
class GlassMachine : public Machine {
public:
    void OnStart() override;
    void OnFrame() override;

    /// One frame of one lane, as the brick machine's.
    void MovePart(Ref<engine::Object> movingPartTf, engine::Vector3 startPos, engine::Vector3 spawnPos, int workerCnt);

protected:
    void RescaleMachine() override;
};
