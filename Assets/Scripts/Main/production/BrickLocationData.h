#pragma once

#include <vector>

#include "Engine/Scene/Object.h"

namespace engine {
class Text;
}

/// A machine's output grid: its object's children are the cells.
class BrickLocationData : public engine::Component {
public:
    /// One flag per cell in child order: claimed or occupied.
    std::vector<bool> BrickData;
    engine::Ref<engine::Text> brickzonetxt;
    /// The container of the pieces in these cells; emptied on every enable.
    engine::Ref<engine::Object> brickzone;
    /// Shown while the machine is full.
    engine::Ref<engine::Object> WarningTf;
    bool isMax = false;

    void OnEnable() override;

    /// Shows or hides the full warning; by the machine kinds and workers, every frame.
    void MaxCapacity(bool MaxCap);
    void refreshCanvas() {}
};
