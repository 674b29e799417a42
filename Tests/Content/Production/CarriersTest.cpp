/*
 * Plays the real play scene to check hired carriers, the temporary carrier at its station, the
 * material truck and a machine's upgrade panel. Tests act as a player would, by placing the player
 * on pads and tapping buttons where they show, then read the saved data, the log and the live
 * objects. Saved values that shape the plot are set before Play, which starts the scene from them.
 * Hired carriers live under the shop and the temporary one under its station, so the two are
 * counted apart.
 */
#include "Content/Production/Carriers.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../Scenes/PlaySceneTest.h"
#include "../Scenes/WorldTaps.h"
#include "Content/Scenes/Scenes.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/game/Player.h"
#include "Main/production/BotBuy.h"
#include "Main/production/Carrier.h"
#include "Main/production/CarrierShop.h"
#include "Main/production/Inventory.h"
#include "Main/production/Machine.h"
#include "Main/production/RVCarrierButton.h"
#include "Main/production/RVTruck.h"
#include "Main/production/Workers.h"
#include "Main/screens/MachineUpgradeUI.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/Enums.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using namespace engine;

/// The real game on a plot whose machines are all bought: level 3 has two houses and allows two carriers.
class CarriersTest : public PlaySceneTest {
protected:
    // Adverts are off unless a test changes sdk.settings.ads, which works in the middle of a
    // running scene as well.
    CarriersTest() : PlaySceneTest(sdk::AdsMode::Off) {}

    /// With `maxEverything`, every pad of the plot has its machine, at its most workers and capacity.
    void Play(int level = 3, int coins = 2000, bool maxEverything = true) {
        // These are saved before the scene starts, because the plot is set up from them. Values
        // that Play does not touch, such as the carrier number, can be set by a test beforehand.
        Set(Data::Level, level);
        Set(Data::MaxEverything, maxEverything);
        Set(Data::Coin, coins);
        PlaySceneTest::Play();
    }

    static Ref<CarrierShop> Shop() { return A::LS()->Shop->GetInChildren<CarrierShop>(); }
    static Ref<Carrier> Temporary() { return A::LS()->RVCarrier->ChildAt(0)->Get<Carrier>(); }
    static Ref<Object> PlayerObject() { return A::Player()->Owner(); }

    /// Walks the player up to the shop, lets the camera catch up and taps the hire button where it shows.
    void TapHire() { TapPanel(Shop()->UpgradeUI->WorkerButton, Vector3{0, 0, 1}); }

    /// Puts the player `offset` from the world panel of `button`, lets the camera catch up and taps the button
    /// where it shows.
    void TapPanel(const Ref<Button>& button, Vector3 offset) {
        // The canvas's parent marks where the panel stands. Its height is dropped so that the
        // player is put on the ground.
        const Vector3 under = button->Owner()->GetInParents<Canvas>()->Owner()->Parent()->Position();
        PlayerObject()->SetPosition(Vector3{under.x, 0, under.z} + offset);
        host.StepSeconds(1);
        TapInWorld(host, button->Owner());
        // One more step lets the effects of the tap arrive before the test reads coins or texts.
        host.Step();
    }

    /// The video requests of offers of `type` since the log was last taken.
    int VideoRequests(RVButtonType type) {
        // TakeLog empties the log, so lines about other offers are dropped along with the counted
        // ones. A test that wants a total has to add up the results of its calls.
        const std::string click = "Button click " + std::string(NameOf(type));
        return static_cast<int>(std::ranges::count(TakeLog(), click));
    }

    // Searches under the shop alone, so the temporary carrier is never part of this number.
    static int HiredCarriers() { return static_cast<int>(Shop()->Owner()->GetAllInChildren<Carrier>().size()); }
};

TEST_F(CarriersTest, TapsHireCarriersAtRisingPricesUpToTheLevelsLimit) {
    Play();
    ASSERT_TRUE(A::LS()->Shop->IsActive());
    // The station is closed at first, which is what makes its opening after the first hire worth
    // checking.
    EXPECT_FALSE(A::LS()->RVCarrier->IsActive());
    const Ref<MachineUpgradeUI> panel = Shop()->UpgradeUI;
    EXPECT_EQ(panel->WorkerPriceText->text, "$250");

    // The prices are 250 and then 500, so 2000 coins become 1750 and then 1250.
    TapHire();
    EXPECT_EQ(I(Data::Coin), 1750);
    EXPECT_EQ(HiredCarriers(), 1);
    EXPECT_EQ(I(Data::CarrierNumber), 1);
    EXPECT_EQ(panel->WorkerNumberText->text, "1");
    EXPECT_EQ(panel->WorkerPriceText->text, "$500");
    // The first hire opens the temporary carrier's station, whatever the A/B values.
    EXPECT_TRUE(A::LS()->RVCarrier->IsActive());

    TapHire();
    EXPECT_EQ(I(Data::Coin), 1250);
    EXPECT_EQ(HiredCarriers(), 2);
    EXPECT_EQ(panel->WorkerPriceText->text, "MAX");
    // The 1250 coins left are more than either price paid so far, so it is the level's limit of
    // two that stops this tap.
    TapHire();
    EXPECT_EQ(I(Data::Coin), 1250);
    EXPECT_EQ(HiredCarriers(), 2);
    EXPECT_EQ(I(Data::CarrierNumber), 2);
}

// The purse is 10 coins short of the first price of 250, and a refused hire must leave it
// untouched.
TEST_F(CarriersTest, TooFewCoinsHireNoOne) {
    Play(3, 240);
    TapHire();
    EXPECT_EQ(I(Data::Coin), 240);
    EXPECT_EQ(HiredCarriers(), 0);
    EXPECT_FALSE(Child(Shop()->UpgradeUI->WorkerButton->Owner(), MachineUpgradeUI::kMarker)->IsActiveSelf());
}

TEST_F(CarriersTest, TheShopsLimitFollowsTheSavedLevel) {
    struct Case {
        int level;
        int limit;
    };
    // The limit does not simply rise with the level: it is two, then one at level 2, then two
    // again. Level 0 gets the same as level 1, and level 30 the same as level 7. Just the first
    // entry names Case, and the list's element type is deduced from it.
    for (const Case c : {Case{0, 2}, {1, 2}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 4}, {30, 4}})
        EXPECT_EQ(CarrierShop::LimitForLevel(c.level), c.limit) << "level " << c.level;
}

TEST_F(CarriersTest, ASavedNumberOutsideWhatAnyLevelAllowsIsHeldToFour) {
    // Set before Play, so that the shop meets the number 40 when it starts.
    Set(Data::CarrierNumber, 40);
    Play(8);
    EXPECT_EQ(HiredCarriers(), 4);
    EXPECT_EQ(Shop()->CarrierNumber, 4);
    EXPECT_EQ(Shop()->UpgradeUI->WorkerPriceText->text, "MAX");

    Set(Data::CarrierNumber, -3);
    // Hiding and showing the shop makes it take up the saved number again without a new scene. A
    // negative number has to end as zero carriers, both in the field and among the objects.
    Hide(A::LS()->Shop);
    Show(A::LS()->Shop);
    host.Step(2);
    EXPECT_EQ(HiredCarriers(), 0);
    EXPECT_EQ(Shop()->CarrierNumber, 0);
}

TEST_F(CarriersTest, HiredCarriersAloneFinishEveryHouseOfThePlot) {
    Play();
    TapHire();
    TapHire();
    PlayerObject()->SetPosition(A::LS()->Shop->Position() + Vector3{0, 0, -3});
    // The player stands aside until a house is finished; its sale then walks the player across the plot, where a
    // machine's zone may hand it pieces.
    int carriedBeforeASale = 0;
    // The condition also keeps a record: while no house is finished, it notes the most the player
    // has carried. From the first finished house on it stops noting, because a sale may then lead
    // the player through a machine's zone.
    const auto finished = [&] {
        const auto done = [](const Ref<House>& house) { return house->IsFinished(); };
        if (std::ranges::none_of(A::LS()->houses, done))
            carriedBeforeASale = std::max(carriedBeforeASale, A::Player()->inventory->size);
        return std::ranges::all_of(A::LS()->houses, done);
    };
    // Each trip brings at most nine pieces from a machine's zone to the carrier's house.
    ASSERT_TRUE(host.StepUntil(finished, 60 * 300));
    for (const Ref<Carrier>& carrier : Shop()->Owner()->GetAllInChildren<Carrier>()) {
        // One piece above kLoad is accepted, as a carrier may still be holding an extra one when
        // the wait ends.
        EXPECT_LE(carrier->inventory->size, Carrier::kLoad + 1);
        // On the temporary carrier this flag is true while it is off duty; a hired carrier never
        // waits at the station, so here it must be false.
        EXPECT_FALSE(carrier->RVCarrier);
    }
    EXPECT_EQ(carriedBeforeASale, 0);
}

TEST_F(CarriersTest, FourHiredCarriersAloneFinishAFiveHousePlotAndEachHouseIsSoldOnce) {
    Play(16, 100000);
    ASSERT_EQ(A::LS()->houses.size(), 5u);
    for (int hire = 0; hire < 4; ++hire) TapHire();
    ASSERT_EQ(HiredCarriers(), 4);
    const Vector3 aside = A::LS()->Shop->Position() + Vector3{0, 0, -3};
    PlayerObject()->SetPosition(aside);

    std::vector<int> sold;
    int paid = 0;
    // Read after the four hires, so that from here on the purse should change by the sales alone.
    const int coins = I(Data::Coin);
    while (GameController::State != GameState::LevelCompleted) {
        // Each trip brings at most nine pieces from a machine's zone to the carrier's house.
        ASSERT_TRUE(host.StepUntil(
            [] { return BotBuy::OpenSale() || GameController::State == GameState::LevelCompleted; }, 60 * 600))
            << sold.size() << " houses sold";
        // The wait ends for either of two reasons. When the level is completed there may be no
        // open sale left to read, so the loop has to stop before asking for one.
        if (GameController::State == GameState::LevelCompleted) break;
        const Ref<BotBuy> sale = BotBuy::OpenSale();
        // The house and the front offer are noted before selling, while the sale is still the open
        // one.
        sold.push_back(sale->houseIdx);
        paid += sale->Offers.at(0);
        ASSERT_TRUE(SellToFrontBuyer(host));
        // The sale walked the player to its buyers; it goes back out of everyone's way.
        PlayerObject()->SetPosition(aside);
        EXPECT_EQ(A::Player()->inventory->size, 0) << "the player carries nothing";
    }
    // Houses may finish in any order. Once sorted, the list equals 0 to 4 only if no house is
    // missing and none was sold twice.
    std::ranges::sort(sold);
    EXPECT_EQ(sold, (std::vector<int>{0, 1, 2, 3, 4}));
    // The saved house value and the purse are checked against the same sum, so a sale that was
    // paid twice or not at all shows up in one of them.
    EXPECT_EQ(I(Data::HouseValue), paid);
    EXPECT_EQ(I(Data::Coin), coins + paid);
}

TEST_F(CarriersTest, AMachinesPanelHiresAVisibleWorkerAndBuysCapacityByTaps) {
    // The first plot's machine stands from the start, with one worker.
    Play(1, 2000, false);
    ASSERT_FALSE(A::LS()->Machines.empty());
    const Ref<Object> placed = A::LS()->Machines.front();
    const Ref<Machine> machine = Child(placed, Machine::kMachine)->Get<Machine>();
    const Ref<MachineUpgradeUI> panel = machine->MyCanvas;
    ASSERT_TRUE(panel);
    // Counts the workers that are switched on. The crew also has children that are off, and a hire
    // shows as one more of them being active.
    const auto shown = [&] {
        const auto crew = machine->workers->Owner()->Children();
        return std::ranges::count_if(crew, [](const Ref<Object>& worker) { return worker->IsActiveSelf(); });
    };
    const long before = shown();
    const int coins = I(Data::Coin);
    EXPECT_EQ(panel->WorkerNumberText->text, std::to_string(before));
    // A worker costs 50 times the number already there: with one worker the price is $50, 2000
    // coins become 1950, and the next one costs $100.
    EXPECT_EQ(panel->WorkerPriceText->text, "$" + std::to_string(50 * before));

    TapPanel(panel->WorkerButton, {0, 0, -1});
    EXPECT_EQ(shown(), before + 1);
    EXPECT_EQ(I(Data::Coin), coins - 50 * static_cast<int>(before));
    EXPECT_EQ(panel->WorkerNumberText->text, std::to_string(before + 1));
    EXPECT_EQ(panel->WorkerPriceText->text, "$" + std::to_string(50 * (before + 1)));

    const int capacity = machine->Capacity;
    // Read again, because the worker bought above has already lowered the purse.
    const int left = I(Data::Coin);
    TapPanel(panel->CapacityButton, {0, 0, -1});
    EXPECT_EQ(machine->Capacity, capacity + 5);
    EXPECT_EQ(I(Data::Coin), left - MachineUpgradeUI::kCapacityPrice);
    EXPECT_EQ(panel->MachineCapacityText->text, std::to_string(capacity + 5));
}

TEST_F(CarriersTest, ThePadsPayTheirVideoWhenWatchedAndNothingWhenSkipped) {
    Play();
    TapHire();
    const Ref<Carrier> temporary = Temporary();
    const Ref<Object> pad = A::LS()->RVCarrier->GetInChildren<RVCarrierButton>()->Owner();
    const Vector3 aside = pad->Position() + Vector3{0, 0, -4};
    // Steps aside first, because a pad asks once per stay and must see the player leave before it
    // asks again. The time on the pad covers the wait before the request, which is over within 1.2
    // seconds, and then the whole video.
    const auto stand = [&](const Ref<Object>& on) {
        PlayerObject()->SetPosition(aside);
        host.StepSeconds(0.5f);
        PlayerObject()->SetPosition(on->Position());
        host.StepSeconds(1.5f + sdk::OfflineAdverts::kVideoSeconds);
    };
    sdk.settings.ads = sdk::AdsMode::Skip;
    stand(pad);
    // The flag still reads true, which means the temporary carrier is off duty.
    EXPECT_TRUE(temporary->RVCarrier) << "a skipped video hires nobody";
    sdk.settings.ads = sdk::AdsMode::Watch;
    stand(pad);
    EXPECT_TRUE(temporary->isRVCarrierHired);
    EXPECT_FALSE(temporary->RVCarrier);

    // The plot's free truck is used up; the next one comes for a video.
    Set(Data::GotFreeRVTruck, 1);
    const Ref<Object> next = Copy(A::LS()->RVTruckPref, A::LS()->RVTruckMaker);
    // Set down away from the player, so that the offer is not taken before the test walks onto it.
    next->SetPosition(PlayerObject()->Position() + Vector3{8, 0, 0});
    // The copy needs these steps to start up and become A::currentTruck, which is read next.
    host.Step(2);
    const Ref<RVTruck> truck = A::currentTruck;
    ASSERT_TRUE(truck);
    sdk.settings.ads = sdk::AdsMode::Skip;
    stand(truck->Owner());
    // Truck is the vehicle itself, inactive until the offer has been granted, so it tells a
    // skipped video from a watched one.
    EXPECT_FALSE(truck->Truck->IsActiveSelf());
    sdk.settings.ads = sdk::AdsMode::Watch;
    stand(truck->Owner());
    EXPECT_TRUE(truck->Truck->IsActiveSelf());
}

TEST_F(CarriersTest, AFinishedPlotSendsTheTemporaryCarrierOffDutyAndClosesItsStation) {
    Play();
    TapHire();
    Temporary()->HireRVCarrier(300);
    PlayerObject()->SetPosition(A::LS()->Shop->Position() + Vector3{0, 0, -3});
    // The station closing is the signal that the plot is done; the checks below then read what the
    // ending left behind.
    ASSERT_TRUE(host.StepUntil([] { return !A::LS()->RVCarrier->IsActive(); }, 60 * 300));
    EXPECT_TRUE(Temporary()->RVCarrier);
    // Both flags have to flip back together: off duty and no longer hired.
    EXPECT_FALSE(Temporary()->isRVCarrierHired);
    EXPECT_FALSE(A::LS()->Shop->IsActive());
    EXPECT_TRUE(std::ranges::all_of(A::LS()->houses, [](const Ref<House>& house) { return house->IsFinished(); }));
}

TEST_F(CarriersTest, TheStationsPadAsksForTheVideoOncePerStay) {
    Play();
    TapHire();
    const Ref<RVCarrierButton> pad = A::LS()->RVCarrier->GetInChildren<RVCarrierButton>();
    ASSERT_TRUE(pad);
    ASSERT_TRUE(pad->rvButton);
    // Throws away what the hire above has logged, so the count starts from nothing.
    TakeLog();
    int asked = 0;
    // Each call empties the log, so the requests are added up here and `asked` is the total since
    // the start.
    const auto count = [&] { asked += VideoRequests(RVButtonType::BuilderBoost); };
    const Vector3 aside = pad->Owner()->Position() + Vector3{0, 0, -4};
    PlayerObject()->SetPosition(pad->Owner()->Position());
    // The two waits bracket the pad's delay: nothing is asked by 0.9 seconds, and one request has
    // been made by 1.2.
    host.StepSeconds(0.9f);
    count();
    EXPECT_EQ(asked, 0);
    host.StepSeconds(0.3f);
    count();
    EXPECT_EQ(asked, 1);
    // The small cylinder sinks below zero while the player stands on the pad and is back at
    // exactly zero after the player leaves.
    EXPECT_LT(pad->smallCyl->LocalPosition().y, 0);
    // A player who closed the video and stays on the pad is not asked again.
    host.StepSeconds(3);
    count();
    EXPECT_EQ(asked, 1);

    // Leaving is what arms the pad again; without this walk the second request would not come.
    PlayerObject()->SetPosition(aside);
    host.StepSeconds(0.2f);
    EXPECT_EQ(pad->smallCyl->LocalPosition().y, 0);
    PlayerObject()->SetPosition(pad->Owner()->Position());
    host.StepSeconds(1.2f);
    count();
    EXPECT_EQ(asked, 2);
}

TEST_F(CarriersTest, TheTemporaryCarrierWorksForItsCountdownThenGoesHome) {
    Play();
    TapHire();
    const Ref<Carrier> temporary = Temporary();
    const Ref<Object> station = A::LS()->RVCarrier;
    host.Step(2);
    ASSERT_TRUE(temporary->RVCarrier);

    temporary->HireRVCarrier(300);
    host.Step();
    // The text is reached through the parent of the countdown's fill, as a child with a fixed
    // index.
    const Ref<Text> text = temporary->TimerFill->Parent()->ChildAt(Carrier::kCountdownText)->Get<Text>();
    // One step has already run off the 300 seconds, and the text drops the fraction: 299.98
    // seconds would show as 4:59.
    EXPECT_EQ(text->text, "4:59");
    EXPECT_FALSE(temporary->RVCarrier);
    EXPECT_FALSE(Child(station, Carrier::kStationPad)->IsActiveSelf());
    EXPECT_TRUE(Child(station, Carrier::kStationCountdown)->IsActiveSelf());
    host.StepSeconds(3);
    EXPECT_GT(Distance(temporary->Owner()->Position(), station->Position()), 1.0f);

    // A second hire runs beside the first; the first to end sends the carrier off duty.
    temporary->HireRVCarrier(65.5f);
    host.Step();
    // Seconds are written without a leading zero: just under 65.5 seconds left is 65 whole ones,
    // shown as 1:5.
    EXPECT_EQ(text->text, "1:5");
    // Ends the duty directly, as a countdown that runs out would, while both hires still have time
    // left.
    temporary->ResetRVCarrier();
    host.Step(2);
    EXPECT_TRUE(temporary->RVCarrier);
    EXPECT_FALSE(temporary->isRVCarrierHired);
    EXPECT_TRUE(Child(station, Carrier::kStationPad)->IsActiveSelf());
    EXPECT_TRUE(Child(station, Carrier::kStationSign)->IsActiveSelf());
    EXPECT_FALSE(Child(station, Carrier::kStationCountdown)->IsActiveSelf());
    // Neither countdown writes on after the duty ended.
    const std::string shown = text->text;
    // Long enough for a running countdown to change its whole seconds, so an unchanged text shows
    // that both have stopped.
    host.StepSeconds(1);
    EXPECT_EQ(text->text, shown);
    ASSERT_TRUE(
        host.StepUntil([&] { return Distance(temporary->Owner()->Position(), station->Position()) < 0.6f; }, 60 * 20));

    // This hire ends by its own countdown, not by a direct reset, and has to lead to the same
    // off-duty state.
    temporary->HireRVCarrier(0.5f);
    host.StepSeconds(1);
    EXPECT_TRUE(temporary->RVCarrier);
}

TEST_F(CarriersTest, TheFreeTruckComesOncePerSavedGameAndLeavesWhenEmptied) {
    Play();
    const Ref<RVTruck> offer = A::currentTruck;
    ASSERT_TRUE(offer);
    // Children 1 and 2 of the moving part are switched by the kind of offer: a free truck shows
    // child 2, and the truck offered for a video further down does not.
    EXPECT_TRUE(offer->MovePart->ChildAt(2)->IsActiveSelf());
    EXPECT_FALSE(offer->MovePart->ChildAt(1)->IsActiveSelf());
    ASSERT_TRUE(offer->RVbutton);
    TakeLog();

    PlayerObject()->SetPosition(offer->Owner()->Position());
    host.Step(2);
    EXPECT_EQ(I(Data::GotFreeRVTruck), 1);
    EXPECT_EQ(VideoRequests(RVButtonType::RVTruck), 0);
    EXPECT_TRUE(offer->Truck->IsActiveSelf());
    // With its collider off, the offer cannot be taken a second time by a player who is still
    // standing there.
    EXPECT_FALSE(offer->Owner()->Get<SphereCollider>()->IsEnabled());
    ASSERT_TRUE(host.StepUntil([&] { return offer->PlayerTriggerZone->IsActiveSelf(); }, 120));
    // Repeats the sum for the load: a need of up to 0.9 brings nothing, and above that each
    // started unit over 0.9 is a pack of 27. A need of 2.3 gives ceil(1.4) = 2 packs, or 54
    // pieces. Wood and brick are the two types that count.
    int packs = 0;
    for (const auto& [type, need] : offer->MachineData)
        if (need > 0.9f && (type == MachineType::Wood || type == MachineType::Brick))
            packs += static_cast<int>(std::ceil(need - 0.9f));
    ASSERT_GT(packs, 0);
    EXPECT_EQ(offer->FreeMaterials->ChildCount(), packs * 27);

    // The player takes a piece a step; once the pile is gone the truck drives on and is hidden.
    const Ref<Object> pickup = offer->PlayerTriggerZone->ChildAt(0);
    // A large capacity lets the player take many pieces in one stay, so ten trips can be enough
    // for the pile.
    Set(Data::PlayerCap, 200);
    for (int trip = 0; trip < 10 && offer->FreeMaterials->ChildCount() > 0; ++trip) {
        PlayerObject()->SetPosition(pickup->Position());
        host.StepSeconds(2);
        // Emptied after each stay, because a full player would pick up nothing more.
        A::Player()->inventory->EmptyInventory();
        host.Step();
    }
    ASSERT_EQ(offer->FreeMaterials->ChildCount(), 0);
    ASSERT_TRUE(host.StepUntil([&] { return !offer->Truck->IsActiveSelf(); }, 120));
    EXPECT_TRUE(offer->LeaveOnce);
    EXPECT_FALSE(offer->PlayerTriggerZone->IsActiveSelf());

    // The next plot's truck is a video's reward.
    const Ref<Object> next = Copy(A::LS()->RVTruckPref, A::LS()->RVTruckMaker);
    next->SetPosition(PlayerObject()->Position() + Vector3{8, 0, 0});
    // The second truck becomes the current one during these steps, and the check below makes sure
    // it is not the first truck again.
    host.Step(2);
    const Ref<RVTruck> paid = A::currentTruck;
    ASSERT_NE(paid, offer);
    EXPECT_FALSE(paid->MovePart->ChildAt(2)->IsActiveSelf());
    TakeLog();
    PlayerObject()->SetPosition(paid->Owner()->Position());
    host.StepSeconds(0.5f);
    // The request is made, but with the adverts off no reward follows, so the vehicle stays
    // hidden.
    EXPECT_EQ(VideoRequests(RVButtonType::RVTruck), 1);
    EXPECT_FALSE(paid->Truck->IsActiveSelf());
}

TEST_F(CarriersTest, PictureOfTheCarriersAtWork) {
    Play();
    TapHire();
    TapHire();
    Temporary()->HireRVCarrier(300);
    PlayerObject()->SetPosition(A::LS()->RVCarrier->Position() + Vector3{3, 0, -1});
    host.StepSeconds(4);
    // Makes sure the countdown is really showing, parents included, before the picture is taken.
    ASSERT_TRUE(Child(A::LS()->RVCarrier, Carrier::kStationCountdown)->IsActive());

    constexpr int kWidth = 540;
    constexpr int kHeight = 960;
    // The screen size is set before drawing, so that the view is laid out for the same 540 by 960
    // that the renderer fills and reads.
    host.input.screen = {kWidth, kHeight};
    // The context comes before the renderer, whose GL calls need one. As locals are destroyed in
    // reverse order, it also outlives the renderer.
    host::GlContext context{kWidth, kHeight};
    host::Renderer renderer;
    DrawList picture;
    host.Draw(picture);
    renderer.Draw(picture, {0, 0, kWidth, kHeight});
    renderer.Read({0, 0, kWidth, kHeight}).WritePng(testing::TempDir() + "brickstead-carriers.png");
}

}  // namespace
}  // namespace tests
