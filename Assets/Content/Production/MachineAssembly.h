#pragma once

#include <vector>

#include "Engine/Scene/Object.h"

namespace content {

/// Puts the production scripts on the machine templates and links them to the parts they drive: the machine of its
/// kind, its crew, output grid and zone, and on the modular machine its input.
class MachineAssembly {
public:
    /// Once, after the templates are registered; every copy inherits the scripts.
    static void AssembleTemplates();
    /// The machine templates in the order of `MachineType`, which is the order pads search them by name: a type's
    /// machine comes before those whose names merely contain its name ("Brick" before "Brick1_1").
    static std::vector<engine::Ref<engine::Object>> Templates();
    static engine::Ref<engine::Object> Modular();
};

}  // namespace content
