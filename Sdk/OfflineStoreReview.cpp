/*
 * Hands out review clients that answer through queue_. Each call returns its operation unfinished,
 * and the posted call completes it at a later delivery. The counters live in the store, so all its
 * clients share one run of ids.
 */
#include "Sdk/OfflineStoreReview.h"

#include "Engine/Core/Log.h"
#include "Sdk/EventQueue.h"

namespace sdk {

using engine::Log::Info;

class OfflineStoreReview::Client final : public ReviewClient {
public:
    explicit Client(OfflineStoreReview& store) : store_(store) {}

    std::shared_ptr<ReviewFlowRequest> RequestReviewFlow() override {
        auto request = std::make_shared<ReviewFlowRequest>();
        // Fixed when the request is made; changing failReviews before the delivery does not alter
        // this answer.
        const bool refused = store_.settings_.failReviews;
        const int id = ++store_.requests_;
        Info("Store review: review flow ", id, " requested");
        // Capturing the shared pointer keeps the request alive until it is answered, even if the
        // caller drops it.
        store_.queue_.Post([request, refused, id] {
            if (refused) {
                Info("Store review: review flow ", id, " refused");
                request->Complete(kRefused);
            } else {
                request->Complete(ReviewInfo{id});
            }
        });
        return request;
    }

    std::shared_ptr<AsyncOperation> LaunchReviewFlow(const ReviewInfo& info) override {
        auto launch = std::make_shared<AsyncOperation>();
        ++store_.launches_;
        Info("Store review: review flow ", info.id, " launched; a phone would ask for stars here");
        store_.queue_.Post([launch] { launch->Complete(); });
        return launch;
    }

private:
    OfflineStoreReview& store_;
};

OfflineStoreReview::OfflineStoreReview(const OfflineSettings& settings, EventQueue& queue)
    : settings_(settings), queue_(queue) {}

std::shared_ptr<ReviewClient> OfflineStoreReview::NewClient() { return std::make_shared<Client>(*this); }

}  // namespace sdk
