#include "Main/services/IAReviewManager.h"

#include "Sdk/StoreReview.h"

void IAReviewManager::RequestReview() { StartRoutine(RequestReviewCor()); }

engine::Routine IAReviewManager::RequestReviewCor() {
    // Each attempt keeps its own client, as a later request replaces the field.
    const std::shared_ptr<sdk::ReviewClient> client = reviewManager = sdk::StoreReview::Current().NewClient();
    const std::shared_ptr<sdk::ReviewFlowRequest> request = client->RequestReviewFlow();
    co_await sdk::Wait(request);
    if (request->ErrorCode() != sdk::AsyncOperation::kNoError) co_return;
    co_await sdk::Wait(client->LaunchReviewFlow(request->Result()));
}
