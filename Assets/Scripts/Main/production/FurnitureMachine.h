#pragma once

#include "Main/production/Machine.h"

/// Its workers make the pieces; the machine runs the base's steps.
class FurnitureMachine : public Machine {
protected:
    void RescaleMachine() override;
};
