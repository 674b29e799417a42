#pragma once

#include "Main/production/Machine.h"

/// A machine that only announces itself; it never produces.
class ResourceMachine : public Machine {
public:
    Ref<engine::Object> Inventory;

    void OnStart() override;
    /// Makes nothing: it stands in for the base's production.
    void OnFrame() override {}

protected:
    void RescaleMachine() override;
};
