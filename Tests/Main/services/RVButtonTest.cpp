/*
 * Tests the video offers of the HUD: when a button can be clicked, when it is shown, how a boost's
 * countdown runs on it, and which offers a column shows. HudOffer builds an offer with two looks,
 * and the fixture starts an advert manager for it to ask. The A/B value picks the look and the
 * offers, so tests that go through several values replace the record for each case and build a new
 * offer or column.
 */
#include "Main/services/RVButton.h"

#include "AdvertsTest.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/RVButtonExtension.h"
#include "Main/services/RVButtonManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using namespace engine;

/// A HUD offer laid out as the column's are: the first look with its face, icon and timer at 0, 1 and 2; the second
/// look's resting and running tiles, the running one with its countdown.
Ref<RVButton> HudOffer(Ref<Object> parent, RVButtonType type) {
    // Built whole before its steps run, as a scene is.
    const Ref<Object> root = parent->AddChild(std::string(NameOf(type)));
    // Inactive while it is put together: the type, the children and the extension have to be in
    // place before the offer's own steps look for them.
    root->SetActive(false);
    root->Add<Button>();
    const Ref<Object> first = root->AddChild("Look");
    first->AddChild("Face")->Add<Image>();
    first->AddChild("Icon")->Add<Text>();
    first->AddChild("Timer")->Add<Text>();
    const Ref<Object> second = root->AddChild("Look2");
    second->AddChild("Resting")->Add<Image>();
    const Ref<Object> running = second->AddChild("Running");
    const Ref<RVButton> offer = root->Add<RVButton>();
    offer->type = type;
    const Ref<RVButtonExtension> extension = root->Add<RVButtonExtension>();
    extension->icon = first->ChildAt(1)->Get<Text>();
    extension->bgColor = kBlack;
    extension->timeTxt = running->AddChild("Countdown")->Add<Text>();
    offer->extension = extension;
    root->SetActive(true);
    return offer;
}

class RVButtonTest : public AdvertsTest {
protected:
    RVButtonTest() { ads = StartAdverts(); }

    static bool Clickable(const Ref<RVButton>& offer) { return offer->Owner()->Get<Button>()->interactable; }
    int VideosShown() {
        int shown = 0;
        // Taking the log empties it, so this counts the videos since the last take. Tests take it
        // once beforehand to drop earlier lines.
        for (const std::string& line : TakeLog()) shown += line == "Adverts: Video shown" ? 1 : 0;
        return shown;
    }

    Ref<AdManager> ads;
};

TEST_F(RVButtonTest, AnOfferIsClickableWhileAVideoIsThereAndABoostThatRunsIsNotBoughtAgain) {
    // The manager has already started and loaded a video, so turning the adverts off now stops new
    // loads but leaves that one. The first click uses it up, and the button then locks for want of
    // another.
    sdk.settings.ads = sdk::AdsMode::Off;
    host.Step(2);
    const Ref<RVButton> offer = HudOffer(NewObject("Column"), RVButtonType::SpeedBoost1);
    host.Step(2);
    EXPECT_TRUE(Clickable(offer)) << "the video that loaded before the adverts went off is still there";
    offer->Click();
    WatchVideo();
    EXPECT_FALSE(Clickable(offer)) << "no video loads while the adverts are off";

    sdk.settings.ads = sdk::AdsMode::Watch;
    host.Step(3);
    EXPECT_TRUE(Clickable(offer));
    EXPECT_EQ(offer->timeTxt, offer->Owner()->ChildAt(0)->ChildAt(2)->Get<Text>()) << "the first look's timer";

    // A running boost locks the button on its own account. The steps that follow give the check
    // for an available video a chance to unlock it, which it must not do.
    offer->StartTimer();
    EXPECT_FALSE(Clickable(offer));
    host.Step(3);
    EXPECT_FALSE(Clickable(offer)) << "availability does not free a running boost";
    TakeLog();
    // Calls Click() directly, past the button's own lock, so the offer itself has to refuse while
    // its boost runs.
    offer->Click();
    host.Step(2);
    EXPECT_EQ(VideosShown(), 0);
    offer->StopTimer();
    EXPECT_TRUE(Clickable(offer));
}

TEST_F(RVButtonTest, TheCoinOfferClickedTwiceAsksForTwoVideos) {
    const Ref<RVButton> offer = HudOffer(NewObject("Column"), RVButtonType::Shop_Money);
    host.Step(2);
    TakeLog();
    offer->Click();
    // Lets the first video pay before the second click. The save starts with 50 coins, so two
    // rewards make 50 + 4000 = 4050.
    WatchVideo();
    offer->Click();
    WatchVideo();
    EXPECT_EQ(VideosShown(), 2);
    EXPECT_EQ(I(Data::Coin), 50 + 2 * 2000);
}

TEST_F(RVButtonTest, TheHammerOfferShowsOnlyWhenTheCityMapSpendsHammersAndOneOfItsFirstShopsIsBought) {
    struct Case {
        int newMeta;
        // An index into the shop entries, or -1 when none has been bought.
        int boughtEntry;
        bool shown;
    };
    // Entries 2 and 4 count among the first shops and 6 does not. The last two cases have entry 0
    // bought and still hide the offer, because NewMeta is not 2.
    for (const Case& c : {Case{2, -1, false}, Case{2, 2, true}, Case{2, 4, true}, Case{2, 6, false}, Case{1, 0, false},
                          Case{0, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "NewMeta " << c.newMeta << ", shop entry " << c.boughtEntry);
        // Purchases are saved, so one from the case before would still count without this.
        Set(Data::NewMetaData, std::string());
        if (c.boughtEntry >= 0) A::GC()->SaveMetaData(c.boughtEntry, 1);
        // A record that finds another one registered destroys itself, so the old one is dropped
        // before the next is made.
        ABTestManager::Instance = {};
        AbValues()->NewMeta = c.newMeta;
        const Ref<RVButton> offer = HudOffer(NewObject("Column"), RVButtonType::Get_Hammers);
        host.Step();
        EXPECT_EQ(offer->Owner()->IsActiveSelf(), c.shown);
    }
}

TEST_F(RVButtonTest, ABoostCountdownRunsOnTheLookInUseAndGivesTheOfferBackAtItsEnd) {
    for (const int rv7Min : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "RV7Min " << rv7Min);
        ABTestManager::Instance = {};
        AbValues()->RV7Min = rv7Min;
        const Ref<CanvasController> cc = A::CC();
        cc->RVButtons = NewObject("Column");
        // Takes index 0 in the column, which puts the offer at index 1, where the countdown below
        // is sent.
        cc->RVButtons->AddChild("Truck");
        const Ref<RVButton> offer = HudOffer(cc->RVButtons, RVButtonType::StackBoost);
        const Ref<Object> second = offer->Owner()->ChildAt(1);
        host.Step(2);
        const Ref<Text> shown =
            rv7Min ? offer->extension->timeTxt : offer->Owner()->ChildAt(0)->ChildAt(2)->Get<Text>();
        ASSERT_EQ(offer->timeTxt, shown);

        // Runs 2 s on the offer at index 1. After one frame slightly less than 2 s are left, and
        // the display shows whole seconds, hence "00:01".
        cc->CountDown(2, 1);
        host.Step();
        EXPECT_EQ(shown->text, "00:01");
        EXPECT_FALSE(Clickable(offer));
        EXPECT_TRUE(second->ChildAt(1)->IsActiveSelf()) << "the running tile";
        EXPECT_FALSE(second->ChildAt(0)->IsActiveSelf());
        EXPECT_EQ(offer->extension->icon->color, kBlack);
        host.StepSeconds(2.1f);
        // 300 s / 60 = 5. The manager was started before either A/B record was made, so the length
        // is the same in both rounds.
        EXPECT_EQ(shown->text, "5min") << "the advert manager's boost length";
        EXPECT_TRUE(Clickable(offer));
        EXPECT_FALSE(second->ChildAt(1)->IsActiveSelf());
        EXPECT_TRUE(second->ChildAt(0)->IsActiveSelf());
    }
}

TEST_F(RVButtonTest, AFinishedBuildingShowsTheOffersThatTheABValuePicks) {
    struct Case {
        int rv7Min;
        // Indexed by position in the column: five boost offers, then the coins.
        std::vector<bool> shown;
        float spacing;
    };
    // Values 0 and 4 show the same offers but differ in spacing, 80 against 140, because 0 alone
    // uses the smaller first look.
    for (const Case& c :
         {Case{0, {true, true, false, true, false, false}, 80}, Case{1, {true, true, false, false, false, false}, 140},
          Case{2, {true, false, false, true, false, false}, 140},
          Case{3, {true, false, false, false, false, false}, 140},
          Case{4, {true, true, false, true, false, false}, 140},
          Case{5, {true, false, false, false, false, false}, 140}}) {
        SCOPED_TRACE(testing::Message() << "RV7Min " << c.rv7Min);
        ABTestManager::Instance = {};
        AbValues()->RV7Min = c.rv7Min;
        const Ref<Object> column = NewObject("Column");
        const Ref<VerticalLayoutGroup> layout = column->Add<VerticalLayoutGroup>();
        // All five have the same type and name, so the manager's choice can rest on nothing but
        // their position.
        for (int i = 0; i < 5; ++i) HudOffer(column, RVButtonType::StackBoost);
        // The last child has one look, which the manager leaves alone.
        const Ref<Object> coins = column->AddChild("Coins");
        coins->AddChild("Look");
        const Ref<RVButtonManager> manager = column->Add<RVButtonManager>();
        // Filled in child order, so that an index means the same in the manager's list, in the
        // column and in `shown`.
        for (const Ref<Object>& offer : column->Children()) manager->RVButtons.push_back(offer);
        host.Step();
        manager->EnableButton();
        for (int i = 0; i < column->ChildCount(); ++i) EXPECT_EQ(column->ChildAt(i)->IsActiveSelf(), c.shown[i]) << i;
        // Any value other than 0 switches to the second look. It is checked on child 1 even where
        // that offer is hidden, since IsActiveSelf() reads the look's own flag.
        const bool second = c.rv7Min != 0;
        EXPECT_EQ(column->ChildAt(1)->ChildAt(0)->IsActiveSelf(), !second);
        EXPECT_EQ(column->ChildAt(1)->ChildAt(1)->IsActiveSelf(), second);
        EXPECT_TRUE(coins->ChildAt(0)->IsActiveSelf());
        EXPECT_EQ(layout->spacing, c.spacing);
    }
}

}  // namespace
}  // namespace tests
