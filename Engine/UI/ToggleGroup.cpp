/*
 * Finds its members afresh for each question and turns them off through SetIsOn, so each one that
 * changes sends its own event.
 */
#include "Engine/UI/ToggleGroup.h"

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Ref<Toggle>> ToggleGroup::Members() const {
    std::vector<Ref<Toggle>> members = FindAll<Toggle>();
    std::erase_if(members, [this](const Ref<Toggle>& toggle) {
        // Ref takes a non-const pointer, hence the cast; it only serves the comparison.
        return toggle->group != Ref<ToggleGroup>(const_cast<ToggleGroup*>(this)) || !toggle->IsRunning();
    });
    return members;
}

std::vector<Ref<Toggle>> ToggleGroup::ActiveToggles() const {
    std::vector<Ref<Toggle>> on = Members();
    std::erase_if(on, [](const Ref<Toggle>& toggle) { return !toggle->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const Ref<Toggle>& toggle : Members()) toggle->SetIsOn(false);
}

void ToggleGroup::NotifyOn(Toggle& toggle) {
    // This cannot recurse, because a toggle calls back here only when it turns on.
    for (const Ref<Toggle>& other : Members())
        if (other != Ref<Toggle>(&toggle) && other->IsOn()) other->SetIsOn(false);
}

}  // namespace engine
