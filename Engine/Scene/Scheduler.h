#pragma once

#include <vector>

#include "Engine/Core/Service.h"
#include "Engine/Scene/Routine.h"

namespace engine {

/// Runs the routines. Only those that wait for time are looked at each frame, and one routine hands over to the next
/// through a work list instead of the call stack, so chains may be of any length.
class Scheduler : public Service<Scheduler> {
public:
    ~Scheduler();

    RunningRoutine Start(Component& owner, Routine routine);
    /// Resumes every routine whose wait is over, in the order in which they began to wait.
    void RunDue();

private:
    friend struct Routine::promise_type;

    static std::shared_ptr<Task> NewTask(Ref<Component> owner, std::uint32_t era, Routine routine);
    static bool IsWanted(const Task& task);
    static void Run(std::shared_ptr<Task> first);

    std::vector<std::shared_ptr<Task>> sleeping_;
};

}  // namespace engine
