// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Scenes/Scenes.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MiniGame.h"
#include "Main/game/Player.h"
#include "Main/production/Bot.h"
#include "Main/production/BotBuy.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineManager.h"
#include "Main/production/RVTruck.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/FormatTxt.h"
#include "Main/screens/LevelCompleted.h"
#include "Main/screens/PlayerUpgradeItem.h"
#include "Main/screens/PlayerUpgradeUI.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "PlaySceneTest.h"
#include "WorldTaps.h"

namespace tests {
namespace {

using namespace engine;

/// The game as it starts, with adverts that play to their end and pay.
class AdvertsSceneTest : public PlaySceneTest {
protected:
    // Watch is only the starting mode: tests change sdk.settings later to have videos skipped or
    // fail.
    AdvertsSceneTest() : PlaySceneTest(sdk::AdsMode::Watch) {}

    /// Taps a button of a screen canvas, and lets its video play out.
    void TapAndWatch(const Ref<Object>& button) {
        // The extra half second carries the host past the end of the video, so the payment can be
        // checked on return. If the tap opens no video, the same time simply passes in play.
        host.Tap(Center(*button));
        host.StepSeconds(sdk::OfflineAdverts::kVideoSeconds + 0.5f);
    }

    // True for any advert on the screen, a rewarded video as well as the interstitial.
    bool CardShown() const { return static_cast<bool>(sdk.adverts.Card()); }

    /// Opens the sale of the first house, as a restart after its first two buyers were turned down would: the last
    /// buyer stands at the front and offers the best offer, $3200, for a video. Returns that offer's button.
    Ref<Object> BestOfferOfAnOpenSale() {
        // The saved bids are written before SellAction opens the sale: two of 0, then 2500, with
        // 3200 as the best.
        Set(Data::BotValue1, 0);
        Set(Data::BotValue2, 0);
        Set(Data::BotValue3, 2500);
        Set(Data::BotMaxValue, 3200);
        A::LS()->SellAction(0);
        Ref<BotBuy> sale;
        // The assignment inside the condition is intended, as it keeps the sale for use after the
        // wait. ASSERT_TRUE cannot stand here because it returns without a value, so a failure is
        // recorded and an empty reference returned, which the callers assert on.
        EXPECT_TRUE(host.StepUntil([&] { return static_cast<bool>(sale = BotBuy::OpenSale()); }, 10));
        if (!sale) return {};
        const Ref<Object> buyer = sale->bots.back()->Owner();
        Ref<Object> best = buyer;
        // kBestOfferButton is a path of child indices, followed one level at a time from the buyer
        // down to the button.
        for (const int index : BotBuy::kBestOfferButton) best = best->ChildAt(index);
        // The buyer at the front shows its panel, as it does on reaching the sale marker; the player has walked over.
        host.StepSeconds(6);
        buyer->ChildAt(BotBuy::kOfferPanel[0])->SetActive(true);
        host.Step();
        EXPECT_TRUE(best->IsActive());
        return best;
    }
};

TEST_F(AdvertsSceneTest, EachHudOfferPaysItsBoostOnceAndTheGameStandsStillBeneathTheVideo) {
    Play();
    const Ref<Player> player = A::Player();
    const Ref<Object> column = A::CC()->RVButtons;
    // An offer's child index in the column, and how to tell that its boost is running.
    struct Case {
        int child;
        std::function<bool()> running;
    };
    const Case cases[] = {
        {1, [&] { return player->inventory->isInfiniteStack; }},
        {2, [&] { return player->isSpeedUp; }},
        {3, [] { return static_cast<bool>(A::LS()->machineManager->isBoosted); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(column->ChildAt(c.child)->name);
        EXPECT_FALSE(c.running());
        host.Tap(Center(*column->ChildAt(c.child)));
        // A few steps let the card come up while the video is still near its start.
        host.Step(3);
        ASSERT_TRUE(CardShown());
        // Time::Now is game time, which must stand still although the host is stepped for a whole
        // second.
        const double before = Time::Now();
        host.StepSeconds(1);
        EXPECT_EQ(Time::Now(), before) << "no game time passes under a video";
        // One second of the video has already gone by, so a further full length runs past its end.
        host.StepSeconds(sdk::OfflineAdverts::kVideoSeconds);
        EXPECT_TRUE(c.running());
    }

    // Read after the three boosts, so the exact sum below covers the coin offer alone, and the HUD
    // has to show the same number.
    const int coins = I(Data::Coin);
    TapAndWatch(column->ChildAt(5));
    EXPECT_EQ(I(Data::Coin), coins + 2000);
    EXPECT_EQ(A::CC()->hudCoin->txt->text, std::to_string(coins + 2000));

    // A boost that runs is not sold again.
    TapAndWatch(column->ChildAt(1));
    // The infinite stack bought in the first case is still running, so its offer must not leave a
    // card up or change the coins.
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(I(Data::Coin), coins + 2000);
}

TEST_F(AdvertsSceneTest, EveryHudOfferPaysOnlyForAVideoWatchedToItsEnd) {
    Play();
    const Ref<Player> player = A::Player();
    const Ref<Object> column = A::CC()->RVButtons;
    const int start = I(Data::Coin);
    // What each offer of the column gives, in child order, as a number that grows once it is paid.
    const std::function<int()> paid[] = {
        [] { return A::currentTruck && A::currentTruck->TruckSpawned ? 1 : 0; },
        [&] { return player->inventory->isInfiniteStack ? 1 : 0; },
        [&] { return Child(player->Owner(), Player::kSpeedEffect)->IsActive() ? 1 : 0; },
        [] { return A::LS()->machineManager->isBoosted ? 1 : 0; },
        [&] { return Child(player->Owner(), Player::kStackEffect)->IsActive() ? 1 : 0; },
        [start] { return I(Data::Coin) - start; },
    };
    // The loop below indexes paid by child, so a column longer than the array would read past its
    // end.
    ASSERT_EQ(column->ChildCount(), static_cast<int>(std::size(paid)));
    struct Mode {
        const char* name;
        sdk::AdsMode ads;
        bool failShows;
    };
    // The watched round comes last, because the two before it need every offer still unpaid, and a
    // boost once paid would go on running.
    for (const Mode mode : {Mode{"skipped", sdk::AdsMode::Skip, false}, Mode{"failed", sdk::AdsMode::Watch, true},
                            Mode{"watched", sdk::AdsMode::Watch, false}}) {
        sdk.settings.ads = mode.ads;
        sdk.settings.failShows = mode.failShows;
        host.StepSeconds(1);
        int offered = 0;
        for (int child = 0; child < column->ChildCount(); ++child) {
            const Ref<Object> offer = column->ChildAt(child);
            SCOPED_TRACE(std::string(mode.name) + " " + offer->name);
            // An offer that is hidden cannot be tapped; the count after the loop makes sure that
            // just one was passed over.
            if (!offer->IsActive()) continue;
            ++offered;
            const int before = paid[child]();
            TapAndWatch(offer);
            // Watched, the coin offer goes from 0 to 2000 and the others from 0 to 1; in the other
            // rounds the number stays as it was. The std::string makes this a comparison of text,
            // where two plain char pointers would compare addresses.
            EXPECT_EQ(paid[child](), mode.name == std::string("watched") ? before + (child == 5 ? 2000 : 1) : before);
        }
        // The truck's offer waits until its free call has been used.
        EXPECT_EQ(offered, column->ChildCount() - 1) << mode.name << ": every other offer shows";
    }
}

TEST_F(AdvertsSceneTest, TheUpgradeDrawerSellsSpeedForCoinsAndCapacityForAVideoByTaps) {
    Play();
    const Ref<PlayerUpgradeUI> drawer = A::CC()->playerUpgradeUI;
    ASSERT_TRUE(drawer && drawer->isOpen) << "the drawer opens as play starts";
    host.StepSeconds(1);
    // The numbers below rest on this sum: the speed upgrade costs 30 and leaves 20.
    ASSERT_EQ(I(Data::Coin), 50);
    host.Tap(Center(*drawer->speedItem->button->Owner()));
    EXPECT_EQ(I(Data::PlayerSpeedLvl), 2);
    EXPECT_EQ(I(Data::Coin), 20);
    // The label counts one higher than the saved level: 2 is shown as Level 3.
    EXPECT_EQ(drawer->speedItem->levelTxt->text, "Level 3");
    EXPECT_EQ(drawer->capItem->priceTxt->text, "Free");

    TapAndWatch(drawer->capItem->button->Owner());
    EXPECT_EQ(I(Data::PlayerCap), 1);
    // The saved value is the upgrade's step, here 1, while the capacity it gives is 15. The label
    // shows the capacity, unlike the speed label, which shows a level.
    EXPECT_EQ(A::Player()->Capacity(), 15);
    EXPECT_EQ(drawer->capItem->levelTxt->text, "Level 15");
    // After the video the next step has a price in coins again.
    EXPECT_EQ(drawer->capItem->priceTxt->text, "$200");
}

TEST_F(AdvertsSceneTest, ASkippedOrFailedBestOfferVideoSellsNothingAndTheSaleStaysOpen) {
    Play();
    const Ref<Object> best = BestOfferOfAnOpenSale();
    ASSERT_TRUE(best);
    const int coins = I(Data::Coin);
    struct Mode {
        const char* name;
        sdk::AdsMode ads;
        bool failShows;
    };
    // A failed show needs Watch mode together with failShows, so the two rounds differ in both
    // settings.
    for (const Mode mode : {Mode{"skipped", sdk::AdsMode::Skip, false}, Mode{"failed", sdk::AdsMode::Watch, true}}) {
        SCOPED_TRACE(mode.name);
        sdk.settings.ads = mode.ads;
        sdk.settings.failShows = mode.failShows;
        host.StepSeconds(1);
        // Drops what was logged before, so that the click found below belongs to this round.
        TakeLog();
        // The button hangs on the buyer's panel in the world and not on a screen canvas, hence the
        // tap through the world.
        TapInWorld(host, best);
        host.StepSeconds(sdk::OfflineAdverts::kVideoSeconds + 0.5f);
        // Shows that the tap reached the button; without this, a tap that missed would pass the
        // checks below as well.
        EXPECT_THAT(TakeLog(), testing::Contains("Button click Best_Offer"));
        EXPECT_EQ(I(Data::HouseValue), 0);
        EXPECT_EQ(I(Data::Coin), coins);
        // The open sale is also what lets the second round tap the same button again.
        EXPECT_TRUE(BotBuy::OpenSale());
    }
}

// Follows one sale through to the end: the best offer, the winnings video refused twice and then
// watched, the world rank, and the interstitial that closes the level.
TEST_F(AdvertsSceneTest, TheBestOfferSellsThePlotAndTheWinningsVideoMultipliesItThenAnInterstitialFollows) {
    Play();
    const Ref<Object> best = BestOfferOfAnOpenSale();
    ASSERT_TRUE(best);
    const int coins = I(Data::Coin);
    TapInWorld(host, best);
    host.StepSeconds(sdk::OfflineAdverts::kVideoSeconds + 0.5f);
    // HouseValue records the sale price and the coins grow by the same amount, so a second payment
    // would show up in the next line.
    EXPECT_EQ(I(Data::HouseValue), 3200) << "sold once, at the best offer";
    EXPECT_EQ(I(Data::Coin), coins + 3200);

    const Ref<LevelCompleted> screen = A::CC()->levelCompleted;
    ASSERT_TRUE(host.StepUntil([&] { return screen->Owner()->IsActive(); }, 1200));
    host.StepSeconds(1);
    // The button is reached through its label: it is the parent of the multiplier's text.
    const Ref<Object> video = screen->miniGame->multiplierTxt->Owner()->Parent();
    // Skipped, then failed: nothing is paid, and the offer stands.
    for (const bool skipped : {true, false}) {
        sdk.settings.ads = skipped ? sdk::AdsMode::Skip : sdk::AdsMode::Watch;
        sdk.settings.failShows = !skipped;
        TakeLog();
        host.Tap(Center(*video));
        host.StepSeconds(sdk::OfflineAdverts::kVideoSeconds + 0.5f);
        EXPECT_THAT(TakeLog(), testing::Contains(testing::StartsWith("Adverts: video for End_Level_Winnings")));
        EXPECT_EQ(I(Data::Coin), coins + 3200) << (skipped ? "skipped" : "failed");
        EXPECT_TRUE(video->IsActive());
    }
    sdk.settings.ads = sdk::AdsMode::Watch;
    sdk.settings.failShows = false;
    host.Tap(Center(*video));
    // Read straight after the tap and before the video is stepped through, so the payment is
    // compared with the multiplier as it stood at the tap.
    const int multiplier = screen->miniGame->GetResult();
    host.StepSeconds(sdk::OfflineAdverts::kVideoSeconds + 0.5f);
    // The 3200 already paid is part of the product: with a multiplier of 3 the total gain is 9600,
    // of which the video adds 6400.
    EXPECT_EQ(I(Data::Coin), coins + 3200 * multiplier);
    EXPECT_TRUE(screen->nextBtn->IsActiveSelf());
    EXPECT_EQ(screen->moneyResultTxt->text, "$" + std::to_string(3200 * multiplier));

    host.Tap(Center(*screen->nextBtn));
    host.Step();
    // The world rank comes first, and its continue button leads on.
    host.Tap(Center(*FindObject("Continue")));
    host.Step(3);
    EXPECT_TRUE(CardShown()) << "the end-of-level interstitial";
    // The interstitial holds the game by setting the time scale to 0, and once it closes the scale
    // has to be back at 1, or play would stay frozen.
    EXPECT_EQ(Time::Scale(), 0);
    host.StepSeconds(sdk::OfflineAdverts::kInterstitialSeconds + 0.5f);
    EXPECT_FALSE(CardShown());
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace tests
