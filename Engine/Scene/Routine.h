#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "Engine/Core/Ref.h"

namespace engine {

class Component;
struct Task;

/// `co_await Seconds{0.5f}` waits in scaled time, and always at least until the next frame.
struct Seconds {
    float value = 0;
};

/// `co_await kNextFrame`
inline constexpr Seconds kNextFrame{0};

/// A routine that has been started. `co_await` waits until it has ended, for whatever reason.
struct RunningRoutine {
    std::shared_ptr<Task> task;

    bool IsRunning() const;
};

/// The result of a coroutine: nothing of it has run until it is handed to `Component::StartRoutine`, or awaited by
/// another routine, which starts it for the same owner. Take parameters by value, for they outlive the call.
///
/// A routine that is a member function of a component also ends when that component is destroyed, even if another
/// owns it, so `this` never dangles.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template <class Self, class... Args>
        requires std::derived_from<std::remove_cvref_t<Self>, Entity>
        explicit promise_type(Self& self, const Args&...)
            : subject(const_cast<std::remove_cvref_t<Self>*>(&self)), hasSubject(true) {}

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Pause : std::suspend_always {
            bool skip = false;
            bool await_ready() const noexcept { return skip; }
        };
        Pause await_transform(Seconds wait);
        Pause await_transform(const RunningRoutine& other);
        Pause await_transform(Routine&& other);

        Ref<Entity> subject;
        bool hasSubject = false;
        std::exception_ptr error;
        Task* task = nullptr;
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace engine
