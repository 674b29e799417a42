#pragma once

#include "Main/production/Machine.h"

/// Presses brick pieces on two lanes; in one variant each stroke takes an input piece.
class BrickMachine : public Machine {
public:
    /// Needs one input piece per stroke, in that variant.
    bool isRequireResource = false;
    /// The input container; its parent is the input area, whose child 2 marks where consumed pieces go.
    Ref<engine::Object> Inventory;

    void OnStart() override;
    void OnFrame() override;

    /// One frame of one lane: its moving part, the part's local rest position, the spawn point's world position and
    /// the lane's workers.
    void MovePart(Ref<engine::Object> movingPartTf, engine::Vector3 startPos, engine::Vector3 spawnPos, int workerCnt);

protected:
    void RescaleMachine() override;
};
