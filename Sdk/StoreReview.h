#pragma once

#include <memory>

#include "Engine/Core/Service.h"
#include "Sdk/ReviewClient.h"

namespace sdk {

/// The store's in-app review flow.
class StoreReview : public engine::Service<StoreReview> {
public:
    virtual ~StoreReview();

    /// A client lives as long as whoever holds it; its operations go on without it.
    virtual std::shared_ptr<ReviewClient> NewClient() = 0;

protected:
    StoreReview() = default;
};

}  // namespace sdk
