#pragma once

#include "Main/production/Machine.h"

/// Its workers make the pieces; the machine runs the base's steps.
class WoodMachine : public Machine {
protected:
    void RescaleMachine() override;
};
