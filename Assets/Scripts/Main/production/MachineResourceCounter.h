#pragma once

#include "Engine/Scene/Object.h"

using engine::Ref;

namespace engine {
class TextMesh;
}

/// Shows how full a machine's input container is, as "12/45".
class MachineResourceCounter : public engine::Component {
public:
    Ref<engine::TextMesh> text;
    Ref<engine::Object> machineInventory;

    void OnFrame() override;
};
