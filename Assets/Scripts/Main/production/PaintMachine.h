#pragma once

#include "Main/production/Machine.h"

/// Makes paint balls at an interval set by its workers.
class PaintMachine : public Machine {
public:
    /// The paint fluid's material, taken at start.
    engine::MaterialPtr fluidMat;
    /// Seconds since the last piece, counted while not full.
    float timer = 0;

    void OnStart() override;
    void OnFrame() override;

    /// The interval in seconds for the saved worker count.
    float GetSpawnSpeedForWorkers();

protected:
    void RescaleMachine() override;
};
