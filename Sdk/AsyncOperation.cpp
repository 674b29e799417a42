/*
 * Holds the result of a pending request; Wait polls its done flag once a frame until Complete sets
 * it.
 */
#include "Sdk/AsyncOperation.h"

namespace sdk {

AsyncOperation::~AsyncOperation() = default;

void AsyncOperation::Complete(int errorCode) {
    done_ = true;
    errorCode_ = errorCode;
}

engine::Routine Wait(std::shared_ptr<const AsyncOperation> operation) {
    while (!operation->IsDone()) co_await engine::kNextFrame;
}

}  // namespace sdk
