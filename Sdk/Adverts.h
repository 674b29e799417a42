#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Service.h"
#include "Sdk/Error.h"

namespace sdk {

/// The placement that a rewarded video was shown for.
struct Placement {
    std::string name;
};

enum class BannerSize { Smart };
enum class BannerPosition { Top, Bottom };

/// The advertising mediation SDK: interstitials, rewarded videos and a banner. Every event arrives at the start of a
/// later frame than the call that caused it. Asking to show what is not loaded does no harm: it reports a failure.
class Adverts : public engine::Service<Adverts> {
public:
    struct RewardedVideoEvents {
        engine::Event<> opened;
        engine::Event<> closed;
        engine::Event<bool> availabilityChanged;
        engine::Event<> started;
        engine::Event<> ended;
        /// Only for a video watched to its end; it carries the placement name given to the show call.
        engine::Event<const Placement&> rewarded;
        engine::Event<const Error&> showFailed;
    };
    struct InterstitialEvents {
        engine::Event<> ready;
        engine::Event<const Error&> loadFailed;
        /// While the interstitial covers the game; `closed` or `showFailed` follow once it has gone.
        engine::Event<> showSucceeded;
        engine::Event<const Error&> showFailed;
        engine::Event<> clicked;
        engine::Event<> opened;
        engine::Event<> closed;
    };
    struct BannerEvents {
        engine::Event<> loaded;
        engine::Event<const Error&> loadFailed;
        engine::Event<> clicked;
        engine::Event<> screenPresented;
        engine::Event<> screenDismissed;
        engine::Event<> leftApplication;
    };

    virtual ~Adverts();

    RewardedVideoEvents rewardedVideo;
    InterstitialEvents interstitial;
    BannerEvents banner;

    /// Ends every listener of `owner`, on every event above.
    void RemoveListeners(engine::Ref<engine::Entity> owner);

    /// Loads a banner and shows it once loaded. Later calls do nothing while one is loading or shown.
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual bool IsInterstitialReady() const = 0;
    /// Does nothing while one is loading or ready.
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    /// Rewarded videos load by themselves; `availabilityChanged` tells when one is there.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;

protected:
    Adverts() = default;
};

}  // namespace sdk
