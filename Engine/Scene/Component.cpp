/*
 * Passes changes of the enabled flag and new routines to the current World and Scheduler, and
 * looks up fields by name.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Scene/Field.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    // Until the component has been created, only the flag changes and the world is not told.
    if (state_.value.created) World::Current().Refresh(*this);
}

RunningRoutine Component::StartRoutine(Routine routine) {
    return Scheduler::Current().Start(*this, std::move(routine));
}

Routine Component::Delayed(float seconds, void (Component::*method)()) {
    co_await Seconds{seconds};
    (this->*method)();
}

std::span<const Field> Component::Fields() const { return {}; }

const Field* Component::FindField(std::string_view name) const {
    for (const Field& field : Fields()) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

}  // namespace engine
