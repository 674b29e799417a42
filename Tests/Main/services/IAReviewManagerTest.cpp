/*
 * Tests that a review request launches the store's flow once the store has granted it, and
 * launches nothing when it is refused.
 */
#include "Main/services/IAReviewManager.h"

#include "../../Sdk/SdkTest.h"
#include "Sdk/ReviewClient.h"

namespace tests {
namespace {

using namespace engine;

using IAReviewManagerTest = SdkTest;

TEST_F(IAReviewManagerTest, ARequestThatTheStoreGrantsLaunchesTheReviewFlow) {
    const Ref<IAReviewManager> manager = IAReviewManager::Instance();
    manager->RequestReview();
    // The second request comes before the first is answered; each must get a launch of its own.
    manager->RequestReview();
    EXPECT_TRUE(manager->reviewManager);
    EXPECT_EQ(sdk.storeReview.Launches(), 0) << "the launch waits for the store's answer";
    host.Step(3);
    EXPECT_EQ(sdk.storeReview.Launches(), 2);
}

TEST_F(IAReviewManagerTest, ARefusedRequestEndsSilently) {
    // Set before the request, so that the refusal is its answer.
    sdk.settings.failReviews = true;
    IAReviewManager::Instance()->RequestReview();
    host.Step(3);
    EXPECT_EQ(sdk.storeReview.Launches(), 0);
    EXPECT_THAT(TakeLog(), testing::Contains("Store review: review flow 1 refused"));
}

}  // namespace
}  // namespace tests
