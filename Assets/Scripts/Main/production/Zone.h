#pragma once

#include <string>

#include "Engine/Scene/Object.h"

/// A trigger area that offers its pieces to takers or receives carried ones. Its parent is named after what it serves.
class Zone : public engine::Component {
public:
    /// From the zone: the 3D text that names a modular machine's type.
    static constexpr int kTypeText[] = {0, 1};
    /// From the zone's parent: the `Machine`.
    static constexpr int kMachine[] = {0, 1};

    /// The zone's piece container.
    engine::Ref<engine::Object> materialZone;
    /// Receives carried pieces rather than offering its own.
    bool input = false;
    /// The tag of the pieces an input zone receives.
    std::string inputMat;
    /// Shown while the player is inside; may be empty.
    engine::Ref<engine::Object> toggleObject;

    void OnStart() override;
    void OnTriggerEnter(engine::Ref<engine::Collider> other) override;
    void OnTriggerExit(engine::Ref<engine::Collider> other) override;
};
