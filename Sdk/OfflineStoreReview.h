#pragma once

#include "Sdk/OfflineSettings.h"
#include "Sdk/StoreReview.h"

namespace sdk {

class EventQueue;

/// A store that answers review requests on the next frame and tells the log where its prompt would be.
class OfflineStoreReview final : public StoreReview {
public:
    /// A refused request completes with this code.
    static constexpr int kRefused = 1;

    OfflineStoreReview(const OfflineSettings& settings, EventQueue& queue);

    std::shared_ptr<ReviewClient> NewClient() override;

    /// Review flows launched so far, by every client.
    int Launches() const { return launches_; }

private:
    class Client;

    const OfflineSettings& settings_;
    EventQueue& queue_;
    int requests_ = 0;
    int launches_ = 0;
};

}  // namespace sdk
