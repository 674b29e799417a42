#pragma once

#include "Engine/Core/Ref.h"
#include "Sdk/EventQueue.h"
#include "Sdk/OfflineAdverts.h"
#include "Sdk/OfflineAnalytics.h"
#include "Sdk/OfflinePublisher.h"
#include "Sdk/OfflineSettings.h"
#include "Sdk/OfflineStoreReview.h"

namespace sdk {

/// The four SDKs of the game in their offline form, which keep the promises of the real ones and send nothing
/// anywhere. While it exists, `Publisher::Current()`, `Adverts::Current()`, `Analytics::Current()` and
/// `StoreReview::Current()` are these, and every frame of the runtime delivers their events first.
///
/// It needs a runtime to be made. One exists at a time; it must exist for every frame that runs after it was made,
/// and may outlive the runtime.
class OfflineSdk : public engine::Entity {
public:
    explicit OfflineSdk(OfflineSettings settings = {});
    ~OfflineSdk() override;

    /// Read at every call, so it may be changed at any time.
    OfflineSettings settings;

private:
    EventQueue queue_;

public:
    OfflinePublisher publisher;
    OfflineAdverts adverts;
    OfflineAnalytics analytics;
    OfflineStoreReview storeReview;

private:
    void FrameBegan();
};

}  // namespace sdk
