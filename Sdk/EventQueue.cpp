/*
 * Deliver empties the list before the first call runs, so posting from a call never disturbs the
 * loop.
 */
#include "Sdk/EventQueue.h"

#include <utility>

#include "Engine/Core/Event.h"

namespace sdk {

void EventQueue::Post(std::function<void()> call) { calls_.push_back(std::move(call)); }

void EventQueue::Deliver() {
    for (const std::function<void()>& call : std::exchange(calls_, {})) engine::Guarded(call);
}

}  // namespace sdk
