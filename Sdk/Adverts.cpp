/*
 * Detaches one owner from the rewarded video, interstitial and banner events in a single call.
 */
#include "Sdk/Adverts.h"

namespace sdk {

Adverts::~Adverts() = default;

void Adverts::RemoveListeners(engine::Ref<engine::Entity> owner) {
    // Generic because the events differ in argument type; the fold calls `Remove` on each in turn.
    const auto remove = [&](auto&... events) { (events.Remove(owner), ...); };
    // An event added to the header must be listed here too, or its listeners stay.
    remove(rewardedVideo.opened, rewardedVideo.closed, rewardedVideo.availabilityChanged, rewardedVideo.started,
           rewardedVideo.ended, rewardedVideo.rewarded, rewardedVideo.showFailed);
    remove(interstitial.ready, interstitial.loadFailed, interstitial.showSucceeded, interstitial.showFailed,
           interstitial.clicked, interstitial.opened, interstitial.closed);
    remove(banner.loaded, banner.loadFailed, banner.clicked, banner.screenPresented, banner.screenDismissed,
           banner.leftApplication);
}

}  // namespace sdk
