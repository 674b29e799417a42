#pragma once

#include <memory>

#include "Engine/Scene/Routine.h"

namespace sdk {

/// A request whose answer comes on a later frame. `co_await Wait(operation)` inside a routine until it is done.
class AsyncOperation {
public:
    /// Stands for success.
    static constexpr int kNoError = 0;

    virtual ~AsyncOperation();

    bool IsDone() const { return done_; }
    /// `kNoError` until it is done, and after a success.
    int ErrorCode() const { return errorCode_; }

    /// For the SDK that answers.
    void Complete(int errorCode = kNoError);

private:
    bool done_ = false;
    int errorCode_ = kNoError;
};

/// Ends on the first frame at which `operation` is done, and at once if it is done already.
engine::Routine Wait(std::shared_ptr<const AsyncOperation> operation);

}  // namespace sdk
