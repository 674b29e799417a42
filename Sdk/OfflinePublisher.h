#pragma once

#include "Sdk/OfflineSettings.h"
#include "Sdk/Publisher.h"

namespace engine {
class Button;
}

namespace sdk {

class EventQueue;
class Overlay;

/// The publisher's SDK without a publisher: remote values come from the settings, level notices go to the log, and
/// the privacy page says what the game keeps on this machine.
class OfflinePublisher final : public Publisher {
public:
    OfflinePublisher(const OfflineSettings& settings, EventQueue& queue);

    void Initialise() override;
    int RemoteValue(std::string_view key, int fallback) const override;
    void LevelStarted(std::int64_t level) override;
    engine::Routine LevelCompleted(std::int64_t level) override;
    /// Whenever adverts are on at all.
    bool IsInterstitialAllowed() const override;
    /// While a page is open, a second request is refused with a warning and its callback never runs.
    void OpenPrivacyPage(std::function<void()> onClosed) override;

    /// The open privacy page, or empty.
    engine::Ref<Overlay> PrivacyPage() const { return privacyPage_; }
    engine::Ref<engine::Button> PrivacyCloseButton() const { return privacyClose_; }

private:
    const OfflineSettings& settings_;
    EventQueue& queue_;
    bool initialised_ = false;
    engine::Ref<Overlay> privacyPage_;
    engine::Ref<engine::Button> privacyClose_;
};

}  // namespace sdk
