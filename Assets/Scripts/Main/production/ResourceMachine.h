#pragma once

#include "Main/production/Machine.h"

/// A machine that does nothing of its own each frame.
class ResourceMachine : public Machine {
public:
    Ref<engine::Object> Inventory;

    void OnStart() override;

protected:
    void RescaleMachine() override;
};
