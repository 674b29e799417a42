#pragma once

#include <memory>

#include "Other/Tools/Singleton.h"

namespace sdk {
class ReviewClient;
}

/// Asks the store for an in-app review: a request, then, if the store agrees, the launch of its prompt. A failed
/// request ends the attempt silently.
class IAReviewManager : public Singleton<IAReviewManager> {
public:
    /// The store's client of the last request; empty before the first.
    std::shared_ptr<sdk::ReviewClient> reviewManager;

    /// Starts `RequestReviewCor` and returns at once; requests in quick succession run side by side.
    void RequestReview();
    engine::Routine RequestReviewCor();
};
