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

    /// For a toggle of the group that turned on: turns the others off.
    void NotifyOn(Toggle& toggle);

private:
    /// The running toggles whose group is this one; looked up when asked, so toggles may join by their field.
    std::vector<Ref<Toggle>> Members() const;
};

}  // namespace engine
