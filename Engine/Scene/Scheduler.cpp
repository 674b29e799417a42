/*
 * Drives coroutines as shared tasks, each bound to an owning component. An `await_transform` notes
 * what will wake the task just before it suspends: a time, the end of another routine, or a new
 * routine that runs first. `Run` then resumes tasks one after another until none is ready, and
 * `RunDue` feeds it those whose time has come. A suspended task is kept alive by the list it waits
 * in.
 */
#include "Engine/Scene/Scheduler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/World.h"

namespace engine {

struct Task : std::enable_shared_from_this<Task> {
    /// Empty once the routine has ended.
    Routine::Handle handle;
    Ref<Component> owner;
    /// The owner's era at the start; deactivation begins a new one.
    std::uint32_t era = 0;
    double wakeTime = 0;
    // Must be reached as well as `wakeTime`: a wait of 0 seconds begun in frame 10 ends in frame
    // 11 at the earliest.
    std::int64_t wakeFrame = 0;
    /// A routine that this one has just awaited and whose first step is still to run.
    std::shared_ptr<Task> next;
    // Resumed in this order when the routine ends, whether it finished, threw or was dropped.
    std::vector<std::shared_ptr<Task>> waiters;
};

bool RunningRoutine::IsRunning() const { return task && task->handle; }

Routine::promise_type::Pause Routine::promise_type::await_transform(Seconds wait) {
    // The margin keeps a wait of a whole number of frames from overrunning by one through rounding.
    task->wakeTime = Time::Now() + wait.value - 1e-6;
    task->wakeFrame = Time::Frame() + 1;
    Scheduler::Current().sleeping_.push_back(task->shared_from_this());
    return {};
}

// Awaiting a routine that has ended, or an empty link, goes on without suspending, since nothing
// would be left to wake the caller.
Routine::promise_type::Pause Routine::promise_type::await_transform(const RunningRoutine& other) {
    if (other.IsRunning()) other.task->waiters.push_back(task->shared_from_this());
    return {.skip = !other.IsRunning()};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& other) {
    // Only noted here, for the caller has yet to suspend; `Run` takes it up after that. Owner and
    // era are passed on, so deactivating the owner ends both routines.
    task->next = Scheduler::NewTask(task->owner, task->era, std::move(other));
    task->next->waiters.push_back(task->shared_from_this());
    return {};
}

Scheduler::~Scheduler() {
    for (auto& task : std::exchange(sleeping_, {})) Run(std::move(task));
}

std::shared_ptr<Task> Scheduler::NewTask(Ref<Component> owner, std::uint32_t era, Routine routine) {
    auto task = std::make_shared<Task>();
    // Taking the handle keeps the destructor of `routine` from destroying the coroutine; from here
    // on `Run` does that.
    task->handle = std::exchange(routine.handle_, {});
    task->handle.promise().task = task.get();
    task->owner = owner;
    task->era = era;
    return task;
}

// Needs a task that still has its handle. `hasSubject` tells a subject that has been destroyed
// from a routine that never had one.
bool Scheduler::IsWanted(const Task& task) {
    const Routine::promise_type& promise = task.handle.promise();
    return task.owner && task.owner->state_.value.routineEra == task.era && (!promise.hasSubject || promise.subject);
}

RunningRoutine Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.Owner()->IsActive()) {
        Log::Warning("A routine was not started because \"", owner.Owner()->name, "\" is inactive");
        return {};
    }
    auto task = NewTask(&owner, owner.state_.value.routineEra, std::move(routine));
    // The first stretch runs before `Start` returns, so the result may already have ended.
    Run(task);
    return {task};
}

void Scheduler::Run(std::shared_ptr<Task> first) {
    std::vector<std::shared_ptr<Task>> ready;
    for (std::shared_ptr<Task> task = std::move(first); task;) {
        const bool wanted = IsWanted(*task);
        if (wanted) {
            const World::Running running(*task->owner);
            task->handle.resume();
        }

        // An unwanted routine is destroyed where it stands, without being resumed; its waiters go
        // on all the same.
        if (!wanted || task->handle.done()) {
            try {
                if (const auto error = task->handle.promise().error) std::rethrow_exception(error);
            } catch (const std::exception& error) {
                World::Report(error, &*task->owner);
            }
            // The handle is emptied first, so `IsRunning` is already false while the routine's
            // locals are destroyed.
            std::exchange(task->handle, {}).destroy();
            // `ready` is taken from the back, so the waiters go in reversed: A, B are stored as B,
            // A, and A runs first.
            ready.insert(ready.end(), task->waiters.rbegin(), task->waiters.rend());
            task->waiters.clear();
        }

        task = std::move(task->next);
        if (!task && !ready.empty()) {
            task = std::move(ready.back());
            ready.pop_back();
        }
    }
}

void Scheduler::RunDue() {
    const double now = Time::Now();
    const std::int64_t frame = Time::Frame();
    std::vector<std::shared_ptr<Task>> due;
    // Due tasks are moved out before any of them runs, because a resumed routine may add to
    // `sleeping_`. Unwanted ones leave at once instead of sitting out their wait.
    std::erase_if(sleeping_, [&](const std::shared_ptr<Task>& task) {
        const bool over = (task->wakeFrame <= frame && task->wakeTime <= now) || !IsWanted(*task);
        if (over) due.push_back(task);
        return over;
    });
    for (auto& task : due) Run(std::move(task));
}

}  // namespace engine
