#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"
#include "Other/Tools/A.h"

class ShopItem;

namespace sdk {
struct Error;
struct Placement;
}  // namespace sdk

/// The game's side of advertising: paces interstitials, asks for the rewarded video of an offer and pays its reward
/// once the SDK reports the video watched. One per play scene; it registers on the game controller when it starts.
///
/// The placement names are the SDK's placement identifiers and the only link between a request and its reward. Game
/// time stands still while an interstitial covers the game; the time scale that the interstitial found comes back
/// when it has gone.
class AdManager : public engine::Component {
public:
    static constexpr float kMidLevelInterval = 45;
    static constexpr float kNoTouchInterval = 10;
    /// Seconds of a timed boost, and with the 7-minute offers of the A/B values.
    static constexpr float kBoostSeconds = 300;
    static constexpr float kLongBoostSeconds = 420;
    static constexpr int kShopMoney = 2000;
    static constexpr int kHammers = 2;

    /// True while the start menu is up; the cross-promotion widget shows exactly then.
    bool isOnMenu = false;
    std::string AP_END_LEVEL_WINNINGS = "End_Level_Winnings";
    std::string AP_BEST_OFFER = "Best_Offer";
    std::string AP_SHOP_SKIN = "Shop_Skin";
    std::string AP_SHOP_MONEY = "Shop_Money";
    std::string AP_SPEED_UPGRADE = "Speed_Upgrade";
    std::string AP_CAPACITY_UPGRADE = "Capacity_Upgrade";
    std::string AP_SPECIAL_TRUCK = "Special_Truck";
    std::string AP_5MIN_SPEED_BOOSTER1 = "Speed_1";
    std::string AP_5MIN_SPEED_BOOSTER2 = "Speed_2";
    std::string AP_5MIN_MACHINE_BOOSTER = "Production_Speed";
    std::string AP_5MIN_TEMP_BUILDER = "Extra_Builder";
    std::string AP_5MIN_INFINITE_STACK = "Stacking_Builder";
    std::string AP_META_HAMMER = "Get_Hammers";
    /// Seconds of play since the last interstitial event.
    float midLvlInterstitialTimer = 0;
    float midLvlInterstitialInterval = kMidLevelInterval;
    // The skin offer waiting for its reward.
    int skinId = 0;
    SkinType skinType = SkinType::Hat;
    Ref<ShopItem> shopItem;
    /// The SDK's last availability report.
    bool isRewardedVideoAvailable = false;
    /// The publisher's cross-promotion widget on the menu; may be empty.
    Ref<engine::Object> zoCrossPromo;
    /// The end-of-level multiplier waiting for its reward.
    int multiplier = 0;
    /// Seconds that every timed boost lasts; set when the manager starts.
    float boostTimer = kBoostSeconds;
    /// Seconds without a held pointer on the start menu.
    float noTouchTimer = 0;

    float NoTouchInterstitialInterval() const { return kNoTouchInterval; }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void RVEndLevelWinnings(int multiplier);
    void RVShopSkin(int skinId, SkinType skinType, Ref<ShopItem> shopItem);
    // Each asks for the video of its placement, available or not.
    void RVBestOffer();
    void RVShopMoney();
    void RVSpeedUpgrade();
    void RVCapacityUpgrade();
    void RVTruck();
    void RV5MinSpeedBooster1();
    void RV5MinSpeedBooster2();
    void RV5MinMachineBooster();
    void RV5MinTempBuilder();
    void RV5MinInfiniteStack();
    void RVGet_Hammers();

    /// Mid-level: shows one only when it is ready. End of level: only when the publisher allows one now.
    void ShowInterstitialAd(bool isMidLevel);
    /// Unless one is ready.
    void LoadInterstitialAd();
    void UpdateCrossPromoVisibility();
    void AddAdEventListeners();
    void RemoveAdEventListeners();

    void RewardedVideoAdOpenedEvent() {}
    void RewardedVideoAdClosedEvent() {}
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    /// Pays the reward of the placement; a name of no placement pays nothing. Either way the interstitial timers
    /// restart.
    void RewardedVideoAdRewardedEvent(const sdk::Placement& placement);
    void RewardedVideoAdShowFailedEvent(const sdk::Error& error);
    void InterstitialAdReadyEvent();
    void InterstitialAdLoadFailedEvent(const sdk::Error& error);
    void InterstitialAdShowSucceededEvent();
    void InterstitialAdShowFailedEvent(const sdk::Error& error);
    void InterstitialAdClickedEvent();
    void InterstitialAdOpenedEvent();
    void InterstitialAdClosedEvent();
    void BannerAdLoadedEvent();
    void BannerAdLoadFailedEvent(const sdk::Error& error);
    void BannerAdClickedEvent();
    void BannerAdScreenPresentedEvent();
    void BannerAdScreenDismissedEvent();
    void BannerAdLeftApplicationEvent();

private:
    void ShowRewarded(const std::string& placement);
    /// Adds coins that a video paid, to the balance and the lifetime income, and shows the balance.
    void PayCoins(int amount);
    void EndInterstitial();

    /// An interstitial covers the game, and the time scale it found.
    bool covering_ = false;
    float scaleBeneath_ = 1;
};
