#pragma once

#include <functional>
#include <vector>

namespace sdk {

/// The calls that the offline SDKs owe the game. They are made at the start of a frame, never inside the call that
/// caused them, as a real SDK's callbacks come back from another thread.
class EventQueue {
public:
    void Post(std::function<void()> call);
    /// Makes the calls posted so far, in order; whatever they post waits for the next delivery. A call that throws
    /// is logged and the rest go on.
    void Deliver();
    bool IsEmpty() const { return calls_.empty(); }

private:
    std::vector<std::function<void()>> calls_;
};

}  // namespace sdk
