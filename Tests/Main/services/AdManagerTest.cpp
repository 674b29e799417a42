/*
 * Tests the advert manager against the offline SDK: rewarded offers, timed interstitials and the
 * cross promotion. The fixture starts a manager and hangs an upgrade drawer on the canvas
 * controller; tests then change the SDK's settings, run time through the host and look at saved
 * data, the card on screen and the time scale. The game state and the time scale are shared beyond
 * the manager, so a test sets what it depends on.
 */
#include "Main/services/AdManager.h"

#include <functional>

#include "../screens/UpgradeDrawer.h"
#include "AdvertsTest.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Text.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/PlayerSettingsUI.h"
#include "Main/screens/SkinManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using namespace engine;

/// An offer: how to ask for it, what it pays into, and how much one video pays.
struct Offer {
    const char* placement;
    std::function<void(AdManager&)> request;
    // Reads the current total, not a payment; a payment is the difference between two readings.
    std::function<float()> measure;
    float paid;
};

class AdManagerTest : public AdvertsTest {
protected:
    AdManagerTest() {
        ads = StartAdverts();
        A::CC()->playerUpgradeUI = NewUpgradeDrawer();
    }

    bool CardShown() const { return static_cast<bool>(sdk.adverts.Card()); }

    // The end-of-level offer depends on the saved house value, which the caller has to set first:
    // with 500 and a factor of 3 it pays 500 * (3 - 1) = 1000 on top. The skin offer has no
    // balance, so the number of unlocked ids is counted instead.
    std::vector<Offer> Offers() {
        const auto saved = [](Data key) { return [key] { return static_cast<float>(I(key)); }; };
        return {
            {"Shop_Money", &AdManager::RVShopMoney, saved(Data::Coin), 2000},
            {"Get_Hammers", &AdManager::RVGet_Hammers, saved(Data::Hammer), 2},
            {"End_Level_Winnings", [](AdManager& ads) { ads.RVEndLevelWinnings(3); }, saved(Data::Coin), 1000},
            {"Speed_Upgrade", &AdManager::RVSpeedUpgrade, saved(Data::PlayerSpeedLvl), 1},
            {"Capacity_Upgrade", &AdManager::RVCapacityUpgrade, saved(Data::PlayerCap), 1},
            {"Shop_Skin", [](AdManager& ads) { ads.RVShopSkin(4, SkinType::Costume, {}); },
             [] { return static_cast<float>(SkinManager::ReadIds(Str(Data::UnlockedCostumeSkins)).size()); }, 1},
        };
    }

    Ref<AdManager> ads;
};

TEST_F(AdManagerTest, EveryOfferPaysOnceForAWatchedVideoAndNothingForASkippedOrFailedOne) {
    Set(Data::HouseValue, 500);
    const std::vector<Offer> offers = Offers();
    struct Mode {
        const char* name;
        sdk::AdsMode ads;
        bool failShows;
        bool pays;
    };
    // Skipping and failing are separate ways of not paying: in one the video is shown but not
    // finished, in the other the show itself fails.
    for (const Mode mode :
         {Mode{"watched", sdk::AdsMode::Watch, false, true}, Mode{"skipped", sdk::AdsMode::Skip, false, false},
          Mode{"failed", sdk::AdsMode::Watch, true, false}}) {
        sdk.settings.ads = mode.ads;
        sdk.settings.failShows = mode.failShows;
        for (const Offer& offer : offers) {
            SCOPED_TRACE(std::string(offer.placement) + " " + mode.name);
            host.Step(2);
            // Read anew for each offer, because offers share balances: both the shop money and the
            // winnings go into Data::Coin.
            const float before = offer.measure();
            offer.request(*ads);
            WatchVideo();
            EXPECT_FLOAT_EQ(offer.measure() - before, mode.pays ? offer.paid : 0);
        }
    }
    EXPECT_EQ(I(Data::HouseValue), 500) << "the winnings are paid beside the house value";
}

TEST_F(AdManagerTest, PlayShowsAnInterstitialEvery45SecondsAndAPaidVideoPutsTheNextOneOff) {
    GameController::State = GameState::Playing;
    host.StepSeconds(40);
    // Without a restart of the count the card would come 5 s after this. The 44 s that follow the
    // video stay just under the limit of 45, and another 1.5 s go past it.
    ads->RVShopMoney();
    WatchVideo();
    host.StepSeconds(44);
    EXPECT_FALSE(CardShown()) << "the reward restarted the count";
    host.StepSeconds(1.5f);
    ASSERT_TRUE(CardShown());
    EXPECT_EQ(Time::Scale(), 0) << "the game stands still beneath it";
    const float timer = ads->midLvlInterstitialTimer;
    // The card closes although the time scale is 0, so its length has to run on unscaled time. The
    // extra half second is a margin.
    host.StepSeconds(sdk::OfflineAdverts::kInterstitialSeconds + 0.5f);
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LE(timer, 0.1f) << "no play time passes under the card";
}

TEST_F(AdManagerTest, OnTheMenuAHeldFingerKeepsTheInterstitialAwayAndTenIdleSecondsBringOne) {
    ASSERT_EQ(GameController::State, GameState::Starting);
    // The finger is held for six times the idle limit. Letting go must start the idle count from
    // zero: 9.5 s are still too few, 10.5 s are enough.
    host.Press({540, 960});
    host.StepSeconds(60);
    EXPECT_FALSE(CardShown());
    host.Release();
    host.StepSeconds(9.5f);
    EXPECT_FALSE(CardShown());
    host.StepSeconds(1);
    EXPECT_TRUE(CardShown());
}

TEST_F(AdManagerTest, AnInterstitialGivesBackTheTimeScaleItFoundAndOneThatNeverShowedChangesNothing) {
    struct Case {
        const char* what;
        float scale;
        bool failLoads;
        bool failShows;
    };
    // A scale of 0 matters as much as 1: a manager that simply set 1 when the card closed would
    // start the game again beneath the pause screen.
    for (const Case& c : {Case{"under the pause screen", 0, false, false}, Case{"on the city map", 1, false, false},
                          Case{"a failed show under the data panel", 0, false, true},
                          Case{"a failed load under the pause screen", 0, true, false}}) {
        SCOPED_TRACE(c.what);
        sdk.settings.failLoads = c.failLoads;
        sdk.settings.failShows = c.failShows;
        host.Step(2);
        Time::SetScale(c.scale);
        ads->ShowInterstitialAd(true);
        host.Step(2);
        // While a card is up the scale is 0. If the load or the show failed, no card came, and the
        // scale must not have been touched.
        EXPECT_EQ(Time::Scale(), c.failLoads || c.failShows ? c.scale : 0);
        host.StepSeconds(sdk::OfflineAdverts::kInterstitialSeconds + 0.5f);
        EXPECT_FALSE(CardShown());
        EXPECT_EQ(Time::Scale(), c.scale);
        // Allows loading again and asks for the next interstitial, as a failed load leaves none to
        // show. The next case then sets its own flags before its first steps.
        sdk.settings.failLoads = false;
        ads->LoadInterstitialAd();
    }
    // The scale is global and would otherwise carry over into later tests.
    Time::SetScale(1);
}

TEST_F(AdManagerTest, TheEndOfLevelInterstitialAsksThePublisherAndBoostsLastLongerWithTheSevenMinuteOffers) {
    // With false the manager leaves the decision to the publisher, so the expected result is the
    // publisher's own answer and not a fixed one.
    ads->ShowInterstitialAd(false);
    host.Step(2);
    EXPECT_EQ(CardShown(), sdk.publisher.IsInterstitialAllowed());
    EXPECT_EQ(ads->boostTimer, 300);
    // The boost length is chosen when a manager starts, so the value is set first and a second
    // manager is started to read it: 420 s, or 7 minutes, in place of 300 s.
    AbValues()->RV7Min2 = 1;
    EXPECT_EQ(StartAdverts()->boostTimer, 420);
}

TEST_F(AdManagerTest, TheCrossPromotionShowsOnlyOnTheMenuAndMakesWayForTheSettingsPanel) {
    ads->zoCrossPromo = NewObject("More games");
    host.Step();
    EXPECT_TRUE(ads->zoCrossPromo->IsActiveSelf());
    const Ref<PlayerSettingsUI> settings = NewObject("Settings")->Add<PlayerSettingsUI>();
    settings->panel = NewObject("Panel");
    settings->hapticBtn = NewObject("Haptic");
    settings->soundBtnTxt = NewObject("Sound")->Add<Text>();
    settings->hapticBtnTxt = settings->hapticBtn->Add<Text>();
    host.Step();
    settings->ShowPanel();
    host.Step();
    EXPECT_FALSE(ads->zoCrossPromo->IsActiveSelf());
    settings->HidePanel();
    host.Step();
    EXPECT_TRUE(ads->zoCrossPromo->IsActiveSelf());
    // The settings panel is closed by now, so leaving the menu is the sole reason for the
    // promotion to go.
    GameController::State = GameState::Playing;
    host.Step();
    EXPECT_FALSE(ads->zoCrossPromo->IsActiveSelf());
}

}  // namespace
}  // namespace tests
