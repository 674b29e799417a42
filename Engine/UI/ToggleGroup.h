#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on; without `allowSwitchOff`, tapping the one that is on leaves it on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    /// The running toggles of the group that are on.
    std::vector<Ref<Toggle>> ActiveToggles() const;
    void SetAllTogglesOff();

    /// For the toggles: joining, leaving, and turning on.
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyOn(Toggle& toggle);

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
