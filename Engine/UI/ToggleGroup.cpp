#include "Engine/UI/ToggleGroup.h"

#include <algorithm>

#include "Engine/UI/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on;
    for (const Ref<Toggle>& toggle : toggles_)
        if (toggle && toggle->IsRunning() && toggle->IsOn()) on.push_back(toggle);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const Ref<Toggle>& toggle : std::vector(toggles_))
        if (toggle) toggle->SetIsOn(false);
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&toggle)) == toggles_.end())
        toggles_.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, Ref<Toggle>(&toggle)); }

void ToggleGroup::NotifyOn(Toggle& toggle) {
    for (const Ref<Toggle>& other : std::vector(toggles_))
        if (other && other != Ref<Toggle>(&toggle) && other->IsOn()) other->SetIsOn(false);
}

}  // namespace engine
