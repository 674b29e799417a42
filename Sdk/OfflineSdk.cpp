/*
 * Hooks the start of each frame: Tick posts the events of finished loads, and Deliver then sends
 * them in that same frame.
 */
#include "Sdk/OfflineSdk.h"

#include "Engine/Core/Application.h"

namespace sdk {

// The parameter hides the member, so the SDKs are given `this->settings`, which lasts beyond the
// constructor.
OfflineSdk::OfflineSdk(OfflineSettings settings)
    : settings(std::move(settings)),
      publisher(this->settings, queue_),
      adverts(this->settings, queue_),
      storeReview(this->settings, queue_) {
    engine::Application::Current().frameBegan.Add(engine::Ref<engine::Entity>(this), [this] { FrameBegan(); });
}

OfflineSdk::~OfflineSdk() = default;

void OfflineSdk::FrameBegan() {
    adverts.Tick();
    queue_.Deliver();
}

}  // namespace sdk
