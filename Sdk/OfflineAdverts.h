#pragma once

#include <string>

#include "Sdk/Adverts.h"
#include "Sdk/OfflineSettings.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

namespace sdk {

class EventQueue;
class Overlay;

/// Adverts without a network: plain cards of its own. The banner is a strip along the screen's edge; an interstitial
/// card can be closed at once and closes itself after `kInterstitialSeconds`; a video card counts down
/// `kVideoSeconds` and pays only when it reaches the end, while closing it early closes it without a reward. Beneath
/// a video the game stands still, as a phone suspends it. Clocks count real time.
class OfflineAdverts final : public Adverts {
public:
    static constexpr double kInterstitialSeconds = 2;
    static constexpr double kVideoSeconds = 3;
    /// The codes of the errors it reports.
    enum ErrorCode { kNoFill = 1, kBusy, kNotLoaded, kShowFailed };
    /// Canvas units of the banner's height.
    static constexpr float kBannerHeight = 160;

    OfflineAdverts(const OfflineSettings& settings, EventQueue& queue);
    ~OfflineAdverts() override;

    void LoadBanner(BannerSize size, BannerPosition position) override;
    bool IsInterstitialReady() const override { return interstitialReady_; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    bool IsRewardedVideoAvailable() const override { return videoAvailable_; }
    void ShowRewardedVideo(std::string_view placement) override;

    /// Finishes loads and runs the cards' clocks; once a frame, before the events of the SDKs go out.
    void Tick();

    /// The interstitial or video card on screen, or empty.
    engine::Ref<Overlay> Card() const { return card_; }
    engine::Ref<engine::Button> CloseButton() const { return close_; }
    /// The banner's strip, or empty before it has loaded.
    engine::Ref<engine::Object> Banner() const { return bannerObject_; }

private:
    enum class Showing { Nothing, Interstitial, Video };
    enum class BannerState { None, Loading, Shown };

    bool CanLoad() const;
    /// Empty when a show may go ahead; else what stops it.
    std::optional<Error> ShowProblem(bool loaded) const;
    void OpenCard(std::string title, std::string body, Showing showing);
    void CloseInterstitial();
    void CloseVideo(bool watched);
    void ShowBanner();

    const OfflineSettings& settings_;
    EventQueue& queue_;

    bool videoLoading_ = true;
    bool videoAvailable_ = false;
    bool interstitialLoading_ = false;
    bool interstitialReady_ = false;
    BannerState bannerState_ = BannerState::None;
    BannerPosition bannerPosition_ = BannerPosition::Bottom;
    engine::Ref<engine::Object> bannerObject_;

    Showing showing_ = Showing::Nothing;
    engine::Ref<Overlay> card_;
    engine::Ref<engine::Button> close_;
    engine::Ref<engine::Text> countdown_;
    std::string placement_;
    double shownAt_ = 0;
};

}  // namespace sdk
