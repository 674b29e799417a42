/*
 * Plays adverts as a small state machine that Tick advances once a frame. Load calls only note the
 * request; Tick settles it, asking CanLoad at that moment. Show calls use up the loaded advert and
 * open a single card shared by interstitials and videos, with showing_ telling which kind is up
 * and shownAt_ when it opened. Tick or the close button ends the card through CloseInterstitial or
 * CloseVideo. Events are posted to queue_ rather than sent directly, so the game hears of them at
 * a later delivery.
 */
#include "Sdk/OfflineAdverts.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Sdk/EventQueue.h"
#include "Sdk/Overlay.h"

namespace sdk {

using namespace engine;

OfflineAdverts::OfflineAdverts(const OfflineSettings& settings, EventQueue& queue)
    : settings_(settings), queue_(queue) {}

OfflineAdverts::~OfflineAdverts() = default;

bool OfflineAdverts::CanLoad() const { return settings_.ads != AdsMode::Off && !settings_.failLoads; }

// The order of the checks decides the code: with failShows set and nothing loaded, the answer is
// kNotLoaded. A refusal leaves the loaded flag alone, so the same advert can be shown later.
std::optional<Error> OfflineAdverts::ShowProblem(bool loaded) const {
    if (showing_ != Showing::Nothing) return Error{kBusy, "another advert is on screen"};
    if (!loaded) return Error{kNotLoaded, "nothing is loaded to show"};
    if (settings_.failShows) return Error{kShowFailed, "the advert could not be shown"};
    return std::nullopt;
}

void OfflineAdverts::LoadBanner(BannerSize, BannerPosition position) {
    // A banner already loading or shown wins, and the new position is ignored. Only a failed load
    // goes back to None and lets another request in.
    if (bannerState_ != BannerState::None) return;
    bannerState_ = BannerState::Loading;
    bannerPosition_ = position;
}

void OfflineAdverts::LoadInterstitial() {
    if (interstitialLoading_ || interstitialReady_) return;
    interstitialLoading_ = true;
}

void OfflineAdverts::ShowInterstitial() {
    if (const std::optional<Error> problem = ShowProblem(interstitialReady_)) {
        queue_.Post([this, error = *problem] { interstitial.showFailed.Send(error); });
        return;
    }
    interstitialReady_ = false;
    OpenCard("Advertisement", "An interstitial of the offline adverts. It closes by itself after two seconds.",
             Showing::Interstitial);
    // A tap on the card, beside its close button, is a click on the advert.
    const Ref<Button> body = card_->Card()->Add<Button>();
    body->onClick.Add(Ref<Entity>(body), [this] {
        Log::Info("Adverts: interstitial clicked");
        queue_.Post([this] { interstitial.clicked.Send(); });
    });
    queue_.Post([this] {
        interstitial.opened.Send();
        interstitial.showSucceeded.Send();
    });
}

void OfflineAdverts::ShowRewardedVideo(std::string_view placement) {
    if (const std::optional<Error> problem = ShowProblem(videoAvailable_)) {
        Log::Info("Adverts: video for ", placement, " not shown: ", problem->description);
        queue_.Post([this, error = *problem] { rewardedVideo.showFailed.Send(error); });
        return;
    }
    videoAvailable_ = false;
    queue_.Post([this] {
        rewardedVideo.opened.Send();
        rewardedVideo.availabilityChanged.Send(false);
    });
    // Skip opens no card and leaves time running. The next Tick can load again, so one delivery
    // may bring opened, unavailable, closed and then available.
    if (settings_.ads == AdsMode::Skip) {
        Log::Info("Adverts: video for ", placement, " skipped");
        videoLoading_ = true;
        queue_.Post([this] { rewardedVideo.closed.Send(); });
        return;
    }
    placement_ = std::string(placement);
    OpenCard("Rewarded video", "A rewarded video of the offline adverts. Watch it to the end for the reward.",
             Showing::Video);
    countdown_ = Overlay::AddLabel(card_->Card(), "Countdown", "", {0, -120}, {760, 120}, 64, Overlay::kAccent);
    countdown_->text = "Reward in " + std::to_string(static_cast<int>(kVideoSeconds));
    // Paired with the release in CloseVideo; the Skip path returns before this and needs none.
    Time::SetSuspended(true);
    queue_.Post([this] { rewardedVideo.started.Send(); });
}

void OfflineAdverts::OpenCard(std::string title, std::string body, Showing showing) {
    showing_ = showing;
    shownAt_ = Time::RealNow();
    card_ = Overlay::Open(showing == Showing::Video ? "Video" : "Interstitial", {900, 900});
    const Ref<Object> card = card_->Card();
    Overlay::AddLabel(card, "Title", std::move(title), {0, 340}, {800, 120}, 72, Overlay::kInk);
    Overlay::AddLabel(card, "Body", std::move(body), {0, 120}, {780, 300}, 44, Overlay::kInk);
    close_ = Overlay::AddButton(card, "Close", {0, -340}, {400, 130}, [this, showing] {
        // A card that Tick has already closed no longer matches, so a late tap can't close it
        // twice or send a second closed event.
        if (showing_ != showing) return;
        if (showing == Showing::Video) {
            CloseVideo(false);
        } else {
            CloseInterstitial();
        }
    });
    Log::Info("Adverts: ", card_->Owner()->name, " shown");
}

void OfflineAdverts::CloseInterstitial() {
    card_->Close();
    showing_ = Showing::Nothing;
    Log::Info("Adverts: interstitial closed");
    queue_.Post([this] { interstitial.closed.Send(); });
}

void OfflineAdverts::CloseVideo(bool watched) {
    card_->Close();
    showing_ = Showing::Nothing;
    videoLoading_ = true;
    Time::SetSuspended(false);
    Log::Info("Adverts: video for ", placement_, watched ? " watched" : " closed early");
    // All in one posted call, so the reward goes out before closed. An early close sends closed
    // alone.
    queue_.Post([this, watched, placement = Placement{placement_}] {
        if (watched) {
            rewardedVideo.ended.Send();
            rewardedVideo.rewarded.Send(placement);
        }
        rewardedVideo.closed.Send();
    });
}

void OfflineAdverts::ShowBanner() {
    const Ref<Canvas> canvas = Overlay::NewCanvas("Banner", Overlay::kSortOrder - 1);
    const bool bottom = bannerPosition_ == BannerPosition::Bottom;
    const Ref<Image> strip = Overlay::AddPanel(canvas->Owner(), "Strip", {}, {0, kBannerHeight}, Overlay::kInk);
    const Ref<RectTransform> rect = strip->Owner()->Get<RectTransform>();
    // Both anchors sit on one edge of the screen and the pivot on the same edge, so the strip
    // spans the full width and grows inward. At the top, anchors and pivot have y 1 and the strip
    // hangs 160 units down.
    rect->SetAnchors({0, bottom ? 0.0f : 1.0f}, {1, bottom ? 0.0f : 1.0f});
    rect->SetPivot({0.5f, bottom ? 0.0f : 1.0f});
    rect->SetAnchoredPosition({});
    Overlay::AddLabel(strip->Owner(), "Label", "Advertisement: a banner of the offline adverts", {}, {1000, 120}, 40,
                      Overlay::kPaper);
    const Ref<Button> button = strip->Owner()->Add<Button>();
    button->onClick.Add(Ref<Entity>(button), [this] {
        Log::Info("Adverts: banner clicked");
        queue_.Post([this] { banner.clicked.Send(); });
    });
    bannerObject_ = strip->Owner();
}

void OfflineAdverts::Tick() {
    // While CanLoad is false a video stays pending and is tried again each frame, without an
    // event. An interstitial or banner gives up after one try and reports it.
    if (videoLoading_ && CanLoad()) {
        videoLoading_ = false;
        videoAvailable_ = true;
        queue_.Post([this] { rewardedVideo.availabilityChanged.Send(true); });
    }
    if (interstitialLoading_) {
        interstitialLoading_ = false;
        interstitialReady_ = CanLoad();
        queue_.Post([this, ready = interstitialReady_] {
            if (ready) {
                interstitial.ready.Send();
            } else {
                interstitial.loadFailed.Send(Error{kNoFill, "no interstitial to fill"});
            }
        });
    }
    if (bannerState_ == BannerState::Loading) {
        bannerState_ = CanLoad() ? BannerState::Shown : BannerState::None;
        if (bannerState_ == BannerState::Shown) ShowBanner();
        queue_.Post([this, shown = bannerState_ == BannerState::Shown] {
            if (shown) {
                banner.loaded.Send();
            } else {
                banner.loadFailed.Send(Error{kNoFill, "no banner to fill"});
            }
        });
    }

    // Runs after the loads, so a video that ends here is loaded again by the next Tick at the
    // earliest.
    const double shownFor = Time::RealNow() - shownAt_;
    if (showing_ == Showing::Interstitial && shownFor >= kInterstitialSeconds) CloseInterstitial();
    if (showing_ == Showing::Video) {
        if (shownFor >= kVideoSeconds) {
            CloseVideo(true);
        } else {
            // Rounds up: at 0.4 seconds 2.6 remain and it reads 3; at 2.1 seconds it reads 1. Zero
            // never appears, as the branch above takes over at 3 seconds.
            countdown_->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(kVideoSeconds - shownFor)));
        }
    }
}

}  // namespace sdk
