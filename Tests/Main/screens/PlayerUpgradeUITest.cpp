#include "Main/screens/PlayerUpgradeUI.h"

#include <climits>
#include <string>

#include "../production/ProductionTest.h"
#include "../services/AdvertsTest.h"
#include "Main/screens/CanvasController.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "UpgradeDrawer.h"

namespace tests {
namespace {

using namespace engine;

/// The player of the production tests, whose payments show a money text.
struct Players : ProductionTest {
    using ProductionTest::AddPlayer;
};

/// A fresh game on level 1 with 50 coins, the drawer on the screen controller and adverts that play to their end.
class PlayerUpgradeUITest : public AdvertsTest {
protected:
    PlayerUpgradeUITest() : AdvertsTest({.ads = sdk::AdsMode::Watch}) {
        Players::AddPlayer();
        for (const auto& [key, value] : {std::pair{Data::Coin, 50},
                                         {Data::Level, 1},
                                         {Data::PlayerSpeedLvl, 1},
                                         {Data::PlayerCap, 0},
                                         {Data::PlayerSpeedRVLevel, 1},
                                         {Data::PlayerCapRVLevel, 1}})
            Set(key, value);
        ads = StartAdverts();
        drawer = NewUpgradeDrawer();
        A::CC()->playerUpgradeUI = drawer;
        host.Step(2);
        drawer->Init();
        // The video offer that the row switched on starts listening to the adverts.
        host.Step();
    }

    struct Shown {
        std::string level, price;
        bool buyable, video;
    };
    static Shown Row(const Ref<PlayerUpgradeItem>& row) {
        return {row->levelTxt->text, row->priceTxt->text, row->button->interactable, row->rvButton->IsEnabled()};
    }
    static bool Marker(const Ref<PlayerUpgradeItem>& row) {
        return Child(row->button->Owner(), PlayerUpgradeItem::kMarker)->IsActiveSelf();
    }

    Ref<AdManager> ads;
    Ref<PlayerUpgradeUI> drawer;
};

#define EXPECT_ROW(row, level_, price_, buyable_, video_) \
    do {                                                  \
        const Shown shown = Row(row);                     \
        EXPECT_EQ(shown.level, level_);                   \
        EXPECT_EQ(shown.price, price_);                   \
        EXPECT_EQ(shown.buyable, buyable_);               \
        EXPECT_EQ(shown.video, video_);                   \
    } while (false)

TEST_F(PlayerUpgradeUITest, PricesGrowByTheMultiplierOncePerLevelOwned) {
    const std::pair<int, int> speed[] = {{1, 30}, {2, 60}, {3, 120}, {9, 7680}};
    for (const auto& [level, price] : speed) {
        Set(Data::PlayerSpeedLvl, level);
        EXPECT_EQ(PlayerUpgradeUI::SpeedPrice(), price) << level;
    }
    // The capacity level that a maxed-out save holds prices beyond every int: it stays at the largest.
    const std::pair<int, int> capacity[] = {{0, 100}, {1, 200}, {14, 1638400}, {50, INT_MAX}};
    for (const auto& [level, price] : capacity) {
        Set(Data::PlayerCap, level);
        EXPECT_EQ(PlayerUpgradeUI::CapacityPrice(), price) << level;
    }
}

TEST_F(PlayerUpgradeUITest, AFreshGameSellsSpeedForCoinsAndCapacityForAVideoOncePerLevel) {
    EXPECT_EQ(drawer->speedItem->titleTxt->text, "SPEED");
    EXPECT_ROW(drawer->speedItem, "Level 2", "$30", true, false);
    EXPECT_ROW(drawer->capItem, "Level 10", "Free", true, true);
    EXPECT_EQ(drawer->capItem->itemIcon->sprite, drawer->capItem->rvSprite);
    EXPECT_EQ(drawer->speedItem->itemIcon->sprite, drawer->speedItem->sprite);
    host.Step();
    EXPECT_TRUE(Marker(drawer->speedItem));

    // 30 of 50 coins buy speed; the next level's 60 is out of reach, so its video is offered.
    drawer->PlayerSpeedUpgrade();
    EXPECT_EQ(I(Data::Coin), 20);
    EXPECT_EQ(I(Data::PlayerSpeedLvl), 2);
    EXPECT_ROW(drawer->speedItem, "Level 3", "Free", true, true);

    // The capacity video pays one level; its offer is used up until the next level.
    drawer->PlayerCapUpgrade();
    WatchVideo();
    EXPECT_EQ(I(Data::PlayerCap), 1);
    EXPECT_EQ(I(Data::PlayerCapRVLevel), 2);
    EXPECT_ROW(drawer->capItem, "Level 15", "$200", false, false);
    host.Step();
    EXPECT_FALSE(Marker(drawer->capItem));
    // A click with too few coins and the video used asks for nothing.
    drawer->PlayerCapUpgrade();
    host.Step(2);
    EXPECT_FALSE(sdk.adverts.Card());
    EXPECT_EQ(I(Data::PlayerCap), 1);

    Set(Data::Level, 2);
    Set(Data::PlayerCapRVLevel, 2);
    drawer->Init();
    EXPECT_ROW(drawer->capItem, "Level 15", "Free", true, true);
}

TEST_F(PlayerUpgradeUITest, AVideoThatIsSkippedPaysNothing) {
    sdk.settings.ads = sdk::AdsMode::Skip;
    drawer->PlayerCapUpgrade();
    WatchVideo();
    EXPECT_EQ(I(Data::PlayerCap), 0);
    EXPECT_ROW(drawer->capItem, "Level 10", "Free", true, true);
}

TEST_F(PlayerUpgradeUITest, ARowAtItsMaximumSellsNothing) {
    Set(Data::Coin, 1'000'000);
    Set(Data::PlayerSpeedLvl, 10);
    drawer->Init();
    EXPECT_ROW(drawer->speedItem, "MAX", "MAX", false, false);
    host.Step();
    EXPECT_FALSE(Marker(drawer->speedItem));
    drawer->PlayerSpeedUpgrade();
    EXPECT_EQ(I(Data::PlayerSpeedLvl), 10);
    EXPECT_EQ(I(Data::Coin), 1'000'000);

    Set(Data::PlayerCap, 15);
    drawer->PlayerCapUpgrade();
    EXPECT_EQ(I(Data::PlayerCap), 15);
}

TEST_F(PlayerUpgradeUITest, AChangeOfVideoAvailabilityTouchesOnlyTheRowThatOffersAVideo) {
    // Speed offered its video while the coins were short, and now sells for coins; capacity sells for a video.
    // Showing one leaves no video available until the next loads.
    Set(Data::Coin, 20);
    drawer->Init();
    host.Step();
    Set(Data::Coin, 50);
    drawer->Init();
    drawer->PlayerCapUpgrade();
    host.Step(2);
    ASSERT_FALSE(sdk.adverts.IsRewardedVideoAvailable());
    EXPECT_TRUE(drawer->speedItem->button->interactable) << "a row that sells for coins stays buyable";
    EXPECT_FALSE(drawer->capItem->button->interactable);
    // Once watched, the capacity row sells its next level for coins it lacks: a video loaded again leaves it so.
    WatchVideo();
    ASSERT_TRUE(sdk.adverts.IsRewardedVideoAvailable());
    EXPECT_TRUE(drawer->speedItem->button->interactable);
    EXPECT_ROW(drawer->capItem, "Level 15", "$200", false, false);
}

}  // namespace
}  // namespace tests
