#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

using engine::Ref;

/// Colours a machine body by its machine's type, when it starts.
class MachineColor : public engine::Component {
public:
    /// From this object's grandparent: the `Machine`.
    static constexpr int kMachine[] = {1};

    /// By `MachineType` value; must cover every type used.
    std::vector<engine::Color> machineColor;

    void OnStart() override;
};
