/*
 * Paces interstitials with timers that run frame by frame, and turns watched reward videos into
 * coins, boosts and other gains. A request and its reward are two separate steps: an RV method
 * stores the data its offer needs and asks for a video by placement name, and the rewarded event
 * later matches that name and reads the stored data back. Interstitials go from OnFrame or an
 * outside caller through ShowInterstitialAd to the SDK's show events, which stop game time and
 * give it back. Listeners are added when the component starts and removed when it is destroyed.
 */
#include "Main/services/AdManager.h"

#include <cstdint>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Main/Saturated.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/BotBuy.h"
#include "Main/production/Carrier.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineManager.h"
#include "Main/production/RVTruck.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/LevelCompleted.h"
#include "Main/screens/PlayerUpgradeUI.h"
#include "Main/screens/SkinManager.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Sdk/Adverts.h"
#include "Sdk/Publisher.h"

namespace {

// One non-zero value of the two is enough: RV7Min 0 with RV7Min2 1 gives the long boosts. Without
// an A/B manager the answer is false, so the short length applies.
bool LongBoosts() {
    const Ref<ABTestManager> ab = A::ABTest();
    return ab && (ab->RV7Min != 0 || ab->RV7Min2 != 0);
}

void Debug(std::string_view what) { engine::Log::Info("MWDebug=> ", what); }

}  // namespace

void AdManager::OnStart() {
    A::GC()->adManager = Ref<AdManager>(this);
    AddAdEventListeners();
    // Comes after the listeners are added, so that the ready or failed event of this first load is
    // heard.
    LoadInterstitialAd();
    // OnFrame clears this on the first frame of play, and no method here sets it again.
    isOnMenu = true;
    UpdateCrossPromoVisibility();
    midLvlInterstitialInterval = kMidLevelInterval;
    // Read once: a change of the A/B values after this point leaves the boost length of this
    // manager as it is.
    boostTimer = LongBoosts() ? kLongBoostSeconds : kBoostSeconds;
}

void AdManager::OnFrame() {
    if (A::IsPlaying()) {
        midLvlInterstitialTimer += A::DT();
        if (midLvlInterstitialTimer >= midLvlInterstitialInterval) {
            // The timer restarts before the attempt and whatever its outcome. If nothing is ready
            // at 45 s of play, the next attempt comes at 90 s, not on the next frame.
            midLvlInterstitialTimer = 0;
            ShowInterstitialAd(true);
        }
        isOnMenu = false;
    } else if (A::IsStarting()) {
        // A click starts the idle count again, so the 10 s must pass in one unbroken stretch.
        if (A::IsClick()) {
            noTouchTimer = 0;
        } else {
            noTouchTimer += A::DT();
            if (noTouchTimer >= kNoTouchInterval) {
                noTouchTimer = 0;
                // The idle start menu goes by the mid-level rule: readiness decides, and the
                // publisher is not asked.
                ShowInterstitialAd(true);
            }
        }
    } else {
        // Neither playing nor starting, so time gathered before this state does not count towards
        // an interstitial after it.
        midLvlInterstitialTimer = 0;
        noTouchTimer = 0;
    }
    // Repeated each frame, so the widget follows isOnMenu without its writers having to call
    // anything.
    UpdateCrossPromoVisibility();
}

void AdManager::OnDestroy() {
    RemoveAdEventListeners();
    // A time scale held at 0 by a card that outlives the scene would freeze the next one.
    if (covering_) engine::Time::SetScale(scaleBeneath_);
}

void AdManager::RVEndLevelWinnings(int multiplier) {
    // The rewarded event brings only a placement, so the multiplier has to wait in this field. A
    // second request before the reward replaces it, and the reward then uses the newer value.
    this->multiplier = multiplier;
    ShowRewarded(AP_END_LEVEL_WINNINGS);
}

void AdManager::RVShopSkin(int skinId, SkinType skinType, Ref<ShopItem> shopItem) {
    // These three fields belong together and are read as a set when the reward arrives. They are
    // not cleared afterwards; the next skin request overwrites them.
    this->skinId = skinId;
    this->skinType = skinType;
    this->shopItem = shopItem;
    ShowRewarded(AP_SHOP_SKIN);
}

// This offer and those below store nothing first, because their rewards need only constants,
// boostTimer or the game state found when the reward arrives.
void AdManager::RVBestOffer() { ShowRewarded(AP_BEST_OFFER); }
void AdManager::RVShopMoney() { ShowRewarded(AP_SHOP_MONEY); }
void AdManager::RVSpeedUpgrade() { ShowRewarded(AP_SPEED_UPGRADE); }
void AdManager::RVCapacityUpgrade() { ShowRewarded(AP_CAPACITY_UPGRADE); }
void AdManager::RVTruck() { ShowRewarded(AP_SPECIAL_TRUCK); }
void AdManager::RV5MinSpeedBooster1() { ShowRewarded(AP_5MIN_SPEED_BOOSTER1); }
void AdManager::RV5MinSpeedBooster2() { ShowRewarded(AP_5MIN_SPEED_BOOSTER2); }
void AdManager::RV5MinMachineBooster() { ShowRewarded(AP_5MIN_MACHINE_BOOSTER); }
void AdManager::RV5MinTempBuilder() { ShowRewarded(AP_5MIN_TEMP_BUILDER); }
void AdManager::RV5MinInfiniteStack() { ShowRewarded(AP_5MIN_INFINITE_STACK); }
void AdManager::RVGet_Hammers() { ShowRewarded(AP_META_HAMMER); }

void AdManager::ShowRewarded(const std::string& placement) {
    // Without an advert service the request ends here, and the caller is not told.
    if (sdk::Adverts::Exists()) sdk::Adverts::Current().ShowRewardedVideo(placement);
}

void AdManager::ShowInterstitialAd(bool isMidLevel) {
    if (!sdk::Adverts::Exists()) return;
    // Runs before the decision, so a request that is turned down now still leaves an interstitial
    // loading for a later one.
    LoadInterstitialAd();
    Debug("showInterstitial()");
    sdk::Adverts& adverts = sdk::Adverts::Current();
    // The conditional operator binds more loosely than &&, so the publisher test belongs to the
    // end-of-level branch alone. A missing publisher there means no interstitial.
    const bool show = isMidLevel ? adverts.IsInterstitialReady()
                                 : sdk::Publisher::Exists() && sdk::Publisher::Current().IsInterstitialAllowed();
    if (show) adverts.ShowInterstitial();
}

void AdManager::LoadInterstitialAd() {
    if (!sdk::Adverts::Exists()) return;
    sdk::Adverts& adverts = sdk::Adverts::Current();
    // This test lets the show, close and reward paths all call the method freely: once an
    // interstitial is ready, a further call does nothing.
    if (!adverts.IsInterstitialReady()) adverts.LoadInterstitial();
}

void AdManager::UpdateCrossPromoVisibility() {
    if (zoCrossPromo) zoCrossPromo->SetActive(isOnMenu);
}

void AdManager::AddAdEventListeners() {
    if (!sdk::Adverts::Exists()) return;
    sdk::Adverts& adverts = sdk::Adverts::Current();
    auto& video = adverts.rewardedVideo;
    video.opened.Add(this, &AdManager::RewardedVideoAdOpenedEvent);
    video.closed.Add(this, &AdManager::RewardedVideoAdClosedEvent);
    video.availabilityChanged.Add(this, &AdManager::RewardedVideoAvailabilityChangedEvent);
    video.started.Add(this, &AdManager::RewardedVideoAdStartedEvent);
    video.ended.Add(this, &AdManager::RewardedVideoAdEndedEvent);
    video.rewarded.Add(this, &AdManager::RewardedVideoAdRewardedEvent);
    video.showFailed.Add(this, &AdManager::RewardedVideoAdShowFailedEvent);
    auto& interstitial = adverts.interstitial;
    interstitial.ready.Add(this, &AdManager::InterstitialAdReadyEvent);
    interstitial.loadFailed.Add(this, &AdManager::InterstitialAdLoadFailedEvent);
    interstitial.showSucceeded.Add(this, &AdManager::InterstitialAdShowSucceededEvent);
    interstitial.showFailed.Add(this, &AdManager::InterstitialAdShowFailedEvent);
    interstitial.clicked.Add(this, &AdManager::InterstitialAdClickedEvent);
    interstitial.opened.Add(this, &AdManager::InterstitialAdOpenedEvent);
    interstitial.closed.Add(this, &AdManager::InterstitialAdClosedEvent);
    auto& banner = adverts.banner;
    banner.loaded.Add(this, &AdManager::BannerAdLoadedEvent);
    banner.loadFailed.Add(this, &AdManager::BannerAdLoadFailedEvent);
    banner.clicked.Add(this, &AdManager::BannerAdClickedEvent);
    banner.screenPresented.Add(this, &AdManager::BannerAdScreenPresentedEvent);
    banner.screenDismissed.Add(this, &AdManager::BannerAdScreenDismissedEvent);
    banner.leftApplication.Add(this, &AdManager::BannerAdLeftApplicationEvent);
}

void AdManager::RemoveAdEventListeners() {
    if (sdk::Adverts::Exists()) sdk::Adverts::Current().RemoveListeners(Ref<engine::Entity>(Ref<AdManager>(this)));
}

void AdManager::RewardedVideoAvailabilityChangedEvent(bool available) { isRewardedVideoAvailable = available; }
void AdManager::RewardedVideoAdStartedEvent() { Debug("RewardedVideoAdStartedEvent"); }
void AdManager::RewardedVideoAdEndedEvent() { Debug("RewardedVideoAdEndedEvent"); }

// The tests are independent, not an else chain, so two placement fields holding the same name
// would both pay. The default names all differ. Every path reaches the timer resets at the end.
void AdManager::RewardedVideoAdRewardedEvent(const sdk::Placement& placement) {
    const std::string& name = placement.name;
    if (name == AP_5MIN_SPEED_BOOSTER1) {
        // The player is looked up when the reward arrives, not when the video was requested. If
        // there is none, the boost is skipped and not kept for later.
        if (const Ref<Player> player = A::Player()) player->SpeedUp(boostTimer, 1);
    }
    if (name == AP_5MIN_SPEED_BOOSTER2) {
        if (const Ref<Player> player = A::Player()) player->SpeedUp(boostTimer, 2);
    }
    if (name == AP_5MIN_MACHINE_BOOSTER) A::LS()->machineManager->BoostProduction(boostTimer);
    if (name == AP_5MIN_INFINITE_STACK) {
        if (const Ref<Player> player = A::Player()) player->inventory->StartInfiniteStack(boostTimer);
    }
    if (name == AP_5MIN_TEMP_BUILDER) {
        // The station's first child must be the object that carries the Carrier component.
        if (const Ref<engine::Object> station = A::LS()->RVCarrier)
            station->ChildAt(0)->Get<Carrier>()->HireRVCarrier(boostTimer);
    }
    if (name == AP_END_LEVEL_WINNINGS) {
        const int houseValue = I(Data::HouseValue);
        // Pays only what goes beyond the house value. With a house value of 500 and a multiplier
        // of 3, 1500 - 500 = 1000 is paid, and the screen below is given 1000 + 500 = 1500. The
        // product is formed in 64 bits, where two ints cannot overflow, before it is narrowed.
        const int amount = Saturated(std::int64_t{houseValue} * multiplier - houseValue);
        PayCoins(amount);
        if (const Ref<LevelCompleted> screen = A::CC()->levelCompleted)
            screen->ShowNextBtn(Saturated(std::int64_t{amount} + houseValue));
    }
    if (name == AP_BEST_OFFER) BotBuy::SellAtBestOffer();
    if (name == AP_SHOP_SKIN) SkinManager::Instance()->OnPurchaseByRVSuccessful(skinType, skinId, shopItem);
    if (name == AP_SHOP_MONEY) PayCoins(kShopMoney);
    if (name == AP_SPEED_UPGRADE) {
        if (const Ref<PlayerUpgradeUI> drawer = A::CC()->playerUpgradeUI) drawer->PlayerSpeedUpgradeReward();
    }
    if (name == AP_CAPACITY_UPGRADE) {
        if (const Ref<PlayerUpgradeUI> drawer = A::CC()->playerUpgradeUI) drawer->PlayerCapUpgradeReward();
    }
    if (name == AP_SPECIAL_TRUCK) {
        // The leading :: is needed because inside this class the plain name RVTruck means the
        // member function. The routine is started on this manager, not on the truck.
        if (const Ref<::RVTruck> truck = A::currentTruck) StartRoutine(truck->CallTruck());
    }
    if (name == AP_META_HAMMER) {
        // HudHammer takes no value, so the saved count and its copy in GameController are both
        // brought up to date before it is called. A count of 3 becomes 5.
        Set(Data::Hammer, Saturated(std::int64_t{I(Data::Hammer)} + kHammers));
        GameController::Hammer = I(Data::Hammer);
        A::CC()->HudHammer();
    }
    // A watched video counts as an advert break: the player gets the full 45 s of play or 10 s of
    // idling before the next timed interstitial.
    noTouchTimer = 0;
    midLvlInterstitialTimer = 0;
    LoadInterstitialAd();
}

// Keeps the saved balance, its copy in GameController and the HUD on one value. With 100 coins and
// an amount of 2000, all three get 2100, while the income record gets just the 2000.
void AdManager::PayCoins(int amount) {
    const int coin = Saturated(std::int64_t{I(Data::Coin)} + amount);
    Set(Data::Coin, coin);
    GameController::Coin = coin;
    if (const Ref<Player> player = A::Player()) player->SaveAllIncome(amount);
    A::CC()->HudCoin(coin);
}

// Pays nothing and leaves the stored offer data as it was, to be replaced by the next request.
void AdManager::RewardedVideoAdShowFailedEvent(const sdk::Error&) { Debug("RewardedVideoAdShowFailedEvent"); }
void AdManager::InterstitialAdReadyEvent() { Debug("InterstitialAdReadyEvent"); }

void AdManager::InterstitialAdLoadFailedEvent(const sdk::Error&) {
    // Nothing was shown, so the time scale is whatever its owner set: the pause screen or the debug panel.
    Debug("InterstitialAdLoadFailedEvent");
}

void AdManager::InterstitialAdShowSucceededEvent() {
    // Only the first success of a cover records the scale. A second one would read the 0 set
    // below, and closing would then restore 0 and leave the game frozen.
    if (!covering_) scaleBeneath_ = engine::Time::Scale();
    covering_ = true;
    engine::Time::SetScale(0);
    noTouchTimer = 0;
    midLvlInterstitialTimer = 0;
    Debug("InterstitialAdShowSucceededEvent");
}

void AdManager::InterstitialAdShowFailedEvent(const sdk::Error&) {
    // If the failure came before any success, covering_ is false and the time scale is left alone;
    // the next load and the timer resets still happen.
    EndInterstitial();
    Debug("InterstitialAdShowFailedEvent");
}

void AdManager::InterstitialAdClickedEvent() { Debug("InterstitialAdClickedEvent"); }
void AdManager::InterstitialAdOpenedEvent() { Debug("InterstitialAdOpenedEvent"); }

void AdManager::InterstitialAdClosedEvent() {
    EndInterstitial();
    Debug("InterstitialAdClosedEvent");
}

void AdManager::EndInterstitial() {
    // Without this test, a failed show during a pause would write the stale scaleBeneath_, 1 by
    // default, over the pause's own scale.
    if (covering_) engine::Time::SetScale(scaleBeneath_);
    covering_ = false;
    // Loading again at once gives the next interstitial the whole interval to arrive.
    LoadInterstitialAd();
    noTouchTimer = 0;
    midLvlInterstitialTimer = 0;
}

void AdManager::BannerAdLoadedEvent() { Debug("BannerAdLoadedEvent"); }

void AdManager::BannerAdLoadFailedEvent(const sdk::Error& error) {
    // Debug takes a single text, so this handler logs directly to add the error, and repeats the
    // prefix to match the other messages.
    engine::Log::Info("MWDebug=> BannerAdLoadFailedEvent, error: ", sdk::ToText(error));
}

void AdManager::BannerAdClickedEvent() { Debug("BannerAdClickedEvent"); }
void AdManager::BannerAdScreenPresentedEvent() { Debug("BannerAdScreenPresentedEvent"); }
void AdManager::BannerAdScreenDismissedEvent() { Debug("BannerAdScreenDismissedEvent"); }
void AdManager::BannerAdLeftApplicationEvent() { Debug("BannerAdLeftApplicationEvent"); }
