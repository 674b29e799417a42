#pragma once

#include <memory>
#include <stdexcept>

#include "Sdk/AsyncOperation.h"

namespace sdk {

/// What the store hands back for one review flow, to be passed to its launch.
struct ReviewInfo {
    int id = 0;
};

/// The request of a review flow; its result exists once it has completed without an error.
class ReviewFlowRequest : public AsyncOperation {
public:
    /// Throws `std::logic_error` before a successful completion.
    const ReviewInfo& Result() const {
        if (!IsDone() || ErrorCode() != kNoError) throw std::logic_error("a review flow request has no result yet");
        return info_;
    }
    void Complete(ReviewInfo info) {
        info_ = info;
        AsyncOperation::Complete();
    }
    using AsyncOperation::Complete;

private:
    ReviewInfo info_;
};

/// One conversation with the store about an in-app review: request a flow, then launch it with the answer.
class ReviewClient {
public:
    virtual ~ReviewClient();

    virtual std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() = 0;
    /// Whether the player left a review is never told.
    virtual std::shared_ptr<AsyncOperation> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

}  // namespace sdk
