#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/Ref.h"

namespace engine {

namespace detail {
void ReportException(const std::exception& error);
}

/// Runs one handler. An exception ends it and is logged; the caller goes on.
template <class F>
void Guarded(F&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        detail::ReportException(error);
    }
}

/// Listeners, called in the order added. One that has an owner ends with it, and in a copy of a subtree it follows the
/// owner's copy, as does any `Ref` that a callback captures. A captured `this` does neither.
template <class... Args>
class Event {
public:
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Ref<T> owner, Method method) {
        Add(Ref<Entity>(owner), [owner, method](Args... args) { std::invoke(method, *owner, args...); });
    }
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T* owner, Method method) { Add(Ref<T>(owner), method); }
    void Add(Ref<Entity> owner, std::function<void(Args...)> callback) {
        listeners_.push_back({owner, std::move(callback)});
    }
    /// Stays until `Clear`.
    void Add(std::function<void(Args...)> callback) { listeners_.push_back({std::nullopt, std::move(callback)}); }

    void Remove(Ref<Entity> owner) {
        std::erase_if(listeners_, [&](const Listener& listener) { return listener.owner == owner; });
    }
    void Clear() { listeners_.clear(); }

    /// Listeners may add and remove listeners; that takes effect from the next call.
    void Send(Args... args) {
        Remove({});
        for (const Listener& listener : std::vector(listeners_)) Guarded([&] { listener.callback(args...); });
    }

private:
    struct Listener {
        std::optional<Ref<Entity>> owner;
        std::function<void(Args...)> callback;
    };
    std::vector<Listener> listeners_;
};

}  // namespace engine
