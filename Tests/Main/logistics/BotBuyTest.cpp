/*
 * Exercises the sale of a finished house to one of three queued buyers: pricing, drawing and
 * restoring offers, declining, accepting and the payout. A test of a sale typically adds houses,
 * writes the saved offers, makes a group and steps a frame so that the group reads them; Accept
 * and Decline take effect only once the game state is Playing. Results are checked both in the
 * group and in the saved data, since a restart has only the latter to go on.
 */
#include "Main/production/BotBuy.h"

#include <algorithm>
#include <climits>
#include <set>

#include "LogisticsTest.h"
#include "Main/game/GameSettings.h"
#include "Main/game/House.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSpawner.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Records the text of each "+$" popup as it appears.
struct PopupProbe : Component {
    void OnStart() override { texts.push_back(Child<Text>(Owner(), BotBuy::kFadeText[0], BotBuy::kFadeText[1])->text); }
    static inline std::vector<std::string> texts;
};

class BotBuyTest : public LogisticsTest {
protected:
    BotBuyTest() {
        StartGameController();
        PopupProbe::texts.clear();
        Templates::Register("Tests/Popup", [](Ref<Object> root) {
            root->AddChild("Canvas")->AddChild("Label")->Add<Text>();
            root->Add<PopupProbe>();
        });
        // Houses of the plot that run no steps of their own: only their flags matter here.
        plot = NewObject("Plot");
        plot->SetActive(false);
    }

    // The house's index is its place in the level spawner's list, so call order decides it;
    // houseIdx and the bits of PaidHouses count the same way, the second house being bit 1, 0b10.
    Ref<House> AddHouse(bool won, bool sold = false) {
        const Ref<House> house = plot->AddChild("House")->Add<House>();
        house->won = won;
        house->sold = sold;
        A::LS()->houses.push_back(house);
        return house;
    }
    /// Steps until `count` popups have appeared, at most `frames` frames.
    void StepUntilPopups(std::size_t count, int frames = 200) {
        for (int frame = 0; frame < frames && PopupProbe::texts.size() < count; ++frame) host.Step();
    }

    Ref<Object> plot;
};

TEST_F(BotBuyTest, OffersCentreOnFloorsWidthAndLevel) {
    const GameSettings gs;
    const Level wide(false, std::vector<HouseData>{{HouseType::Brick2x, 2, false}, {HouseType::Wood, 3, false}});
    const Level narrow(false, std::vector<HouseData>{{HouseType::Wood, 1, false}, {HouseType::Glass2x, 3, false}});
    // The rows fit 1000 a floor, 100 a level and 300 for a first house of a 2x type: at level 4
    // three floors cost 3700 with narrow and 4000 with wide. The spread fits 100 plus 50 a level.
    const struct {
        const Level& level;
        int house;
        int levelNumber;
        bool bonus;
        int price;
        int spread;
    } cases[] = {
        {wide, 0, 4, false, 3000, 300},   {wide, 0, 4, true, 7000, 300},
        {wide, 1, 4, false, 4000, 300},  // the width is the first house's
        {narrow, 1, 4, false, 3700, 300}, {narrow, 0, 1, false, 1400, 150},
        {narrow, 0, 3, false, 1600, 250},  // half of 300, truncated
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BotBuy::Price(c.level, c.house, c.levelNumber, c.bonus, gs), c.price) << c.house << c.bonus;
        EXPECT_EQ(BotBuy::Spread(c.levelNumber, gs), c.spread) << c.levelNumber;
    }
    EXPECT_THROW(BotBuy::Price(narrow, 2, 1, false, gs), std::out_of_range);
}

TEST_F(BotBuyTest, OneOfTheThreeOffersIsLowAndAnyBuyerMayMakeIt) {
    Random::Seed(7);
    std::set<int> lowBuyers;
    for (int draw = 0; draw < 200; ++draw) {
        // With price 3000, spread 100 and a drop of 500, ordinary offers lie in 2900 to 3099 and
        // the low one in 2400 to 2599. The bands do not meet, so comparing with 2900 tells them
        // apart.
        const auto offers = BotBuy::DrawOffers(3000, 100, 500);
        int low = -1;
        for (int j = 0; j < BotBuy::kBuyers; ++j) {
            if (offers[j] < 2900) {
                EXPECT_GE(offers[j], 2400);
                EXPECT_LT(offers[j], 2600);
                EXPECT_EQ(low, -1) << "only one is low";
                low = j;
            } else {
                EXPECT_LT(offers[j], 3100);
            }
        }
        ASSERT_NE(low, -1);
        lowBuyers.insert(low);
    }
    EXPECT_THAT(lowBuyers, ElementsAre(0, 1, 2));
}

TEST_F(BotBuyTest, ARestoredSaleSkipsTheDeclinedBuyersAndOffersTheBestPriceForAVideo) {
    // A saved offer of 0 marks a buyer who was declined, so the queue resumes at index 1. The best
    // offer, 3300, is 400 above the last buyer's 2900, just enough for the video button.
    SavedOffers(0, 3300, 2900, 3300);
    const Ref<BotBuy> buy = Group();
    // Copied before the first frame, which removes the declined buyer and shifts the child
    // indices.
    const std::vector<Ref<Object>> buyers = buy->Owner()->Children();
    host.Step();
    EXPECT_THAT(buy->Offers, ElementsAre(0, 3300, 2900));
    EXPECT_EQ(buy->currentBotIndex, 1);
    EXPECT_EQ(buy->currentvalue, 3300);
    EXPECT_EQ(buy->maxOffer, 3300);
    EXPECT_FALSE(buyers[0]) << "declined before the restart";
    EXPECT_EQ(OfferText(buyers[1]), "Offer: $3300");
    EXPECT_EQ(OfferText(buyers[2]), "Offer: $2900");

    const Ref<Object> best = Child(buyers[2], 1, 1, 3);
    EXPECT_TRUE(best->IsActiveSelf());
    EXPECT_TRUE(best->Get<Button>()->interactable);
    EXPECT_EQ(Child<Text>(best, 4)->text, "$3300");
    EXPECT_FALSE(Child(buyers[2], 1, 1, 2)->IsActiveSelf());
    EXPECT_FALSE(Child(buyers[1], 1, 1, 3)->IsActiveSelf()) << "only the last buyer offers it";
}

TEST_F(BotBuyTest, AGapOfLessThanFourHundredOffersNoVideo) {
    // The second: a last offer at the int's limit, as a mangled save may hold, leaves no room for a gap.
    for (const int last : {2900, INT_MAX}) {
        SCOPED_TRACE(last);
        // The first run has a gap of 3299 - 2900 = 399, one short. In the second the last offer is
        // itself the best, so the gap is 0; a check that added 400 to it would overflow.
        SavedOffers(3000, 3299, last, std::max(3299, last));
        const Ref<BotBuy> buy = Group();
        host.Step();
        EXPECT_FALSE(Child(buy->Owner()->ChildAt(2), 1, 1, 3)->IsActiveSelf());
        EXPECT_TRUE(Child(buy->Owner()->ChildAt(2), 1, 1, 2)->IsActiveSelf());
        EXPECT_EQ(buy->currentBotIndex, 0);
        // A group gives way while another is selling, so this one must be gone before the next run
        // makes its own.
        Destroy(buy->Owner());
        host.Step();
    }
}

TEST_F(BotBuyTest, DeclinesMoveTheQueueOnWhilePlayingButTheLastOfferCanOnlyBeTaken) {
    SavedOffers(3100, 3200, 3300, 3300);
    const Ref<BotBuy> buy = Group();
    host.Step();
    const Ref<Object> first = buy->Owner()->ChildAt(0);

    buy->Decline(false);
    EXPECT_EQ(buy->currentBotIndex, 0) << "not while the game is not playing";

    GameController::State = GameState::Playing;
    // Declining zeroes the offer in the group and in the saved data and detaches the buyer at
    // once, so the next buyer is child 0 in the checks below.
    buy->Decline(false);
    EXPECT_THAT(buy->Offers, ElementsAre(0, 3200, 3300));
    EXPECT_EQ(I(Data::BotValue1), 0);
    EXPECT_EQ(I(Data::BotValue2), 3200);
    EXPECT_EQ(buy->currentvalue, 3200);
    EXPECT_FALSE(first->Parent()) << "the declined buyer walks away";
    EXPECT_TRUE(buy->Owner()->ChildAt(0)->Get<BotRandomMoveController>()->moving) << "the queue closes up";

    buy->Decline(false);
    EXPECT_EQ(buy->currentBotIndex, 2);
    EXPECT_EQ(buy->currentvalue, 3300);
    // Index 2 is the last buyer: a third decline leaves both the 3300 offer and the buyer in
    // place, so the sale cannot run out of buyers.
    buy->Decline(false);
    EXPECT_EQ(buy->currentBotIndex, 2);
    EXPECT_THAT(buy->Offers, ElementsAre(0, 0, 3300));
    EXPECT_EQ(I(Data::BotValue3), 3300);
    EXPECT_EQ(buy->Owner()->ChildCount(), 1);
}

TEST_F(BotBuyTest, AnAcceptPaysAtOnceAndOnlyOnce) {
    // Only house 1 is won and unsold. House 0 is already sold and house 2 not yet won, so after
    // this sale nothing is pending and the saved index becomes 3, the number of houses.
    AddHouse(true, true);
    const Ref<House> onSale = AddHouse(true);
    AddHouse(false);
    SavedOffers(3456, 3000, 2500, 3456);
    Set(Data::AllIncome, 100);
    const Ref<BotBuy> buy = Group();
    buy->houseIdx = 1;
    host.Step();

    buy->Accept();
    EXPECT_EQ(I(Data::Coin), 50) << "not while the game is not playing";
    EXPECT_FALSE(onSale->sold);

    GameController::State = GameState::Playing;
    buy->Accept();
    // The second Accept and the Decline come after the sale has closed and must change nothing:
    // coins go from 50 to 3506 once.
    buy->Accept();
    buy->Decline(true);
    EXPECT_EQ(I(Data::Coin), 50 + 3456);
    EXPECT_EQ(I(Data::HouseValue), 3456);
    EXPECT_EQ(I(Data::AllIncome), 100 + 3456);
    EXPECT_EQ(I(Data::CurrentlySellingHouseIdx), 3) << "no sale is pending";
    EXPECT_EQ(I(Data::PaidHouses), 0b10);
    EXPECT_TRUE(onSale->sold);
    for (Data key : {Data::BotValue1, Data::BotValue2, Data::BotValue3, Data::BotMaxValue}) EXPECT_EQ(I(key), 0);

    const std::vector<Ref<Object>> buyers = buy->Owner()->Children();
    EXPECT_FALSE(buyers[0]->Get<Bot>()->IsEnabled());
    EXPECT_FALSE(Child(buyers[0], 1)->IsActiveSelf());
    EXPECT_TRUE(buyers[1]->Get<BotRandomMoveController>()->leaving);
    EXPECT_TRUE(buyers[2]->Get<BotRandomMoveController>()->leaving);

    host.StepSeconds(1);
    // The full price was credited at Accept. If the payout wrote back a total of its own as it
    // ended, these 7 coins would be lost; the sum must be 3513.
    Set(Data::Coin, I(Data::Coin) + 7);
    host.StepSeconds(0.3f);
    EXPECT_EQ(I(Data::Coin), 50 + 3456 + 7) << "coins earned during the payout are kept";
}

TEST_F(BotBuyTest, TheBestOfferSellsTheOpenSaleOnceAndWithoutOneChangesNothing) {
    GameController::State = GameState::Playing;
    Set(Data::HouseValue, 1000);
    EXPECT_FALSE(BotBuy::SellAtBestOffer()) << "no buyers at all";

    AddHouse(true);
    // The buyer whose turn it is offers 2500 but the saved best is 3000, and SellAtBestOffer must
    // pay the latter.
    SavedOffers(0, 0, 2500, 3000);
    const Ref<BotBuy> buy = Group();
    host.Step();
    ASSERT_EQ(buy->currentvalue, 2500) << "a restored sale whose first two offers were declined";
    EXPECT_TRUE(BotBuy::SellAtBestOffer());
    EXPECT_EQ(I(Data::HouseValue), 1000 + 3000) << "earlier sales of the plot are kept and the offer counts once";
    EXPECT_EQ(I(Data::Coin), 50 + 3000);

    EXPECT_FALSE(BotBuy::SellAtBestOffer()) << "the accepted group is no longer an open sale";
    EXPECT_EQ(I(Data::HouseValue), 4000);
    EXPECT_EQ(I(Data::Coin), 3050);
}

TEST_F(BotBuyTest, ThePayoutShowsTenStepsAndTheRemainder) {
    AddHouse(true);
    GameController::State = GameState::Playing;
    // 3456 gives ten steps of 345, which make 3450, and a last one of 6; 3450 divides evenly and
    // shows only the ten.
    for (const auto& [value, popups] : {std::pair{3456, 11}, std::pair{3450, 10}}) {
        PopupProbe::texts.clear();
        SavedOffers(value, 3000, 2500, value);
        const Ref<BotBuy> buy = Group();
        buy->Fade = Templates::Load("Tests/Popup");
        host.Step();
        buy->Accept();
        StepUntilPopups(static_cast<std::size_t>(popups));
        // Time beyond the expected count, so that a popup too many would be recorded and fail the
        // comparison.
        host.StepSeconds(0.1f);
        std::vector<std::string> expected(10, "+$" + std::to_string(value / 10));
        if (value % 10 != 0) expected.push_back("+$" + std::to_string(value % 10));
        EXPECT_EQ(PopupProbe::texts, expected) << value;
        Destroy(buy->Owner());
        // The same house is sold again in the next round, so its flag, the saved index and its
        // paid bit are reset; a paid bit left set would mark it sold again.
        A::LS()->houses[0]->sold = false;
        Set(Data::CurrentlySellingHouseIdx, 0);
        Set(Data::PaidHouses, 0);
        host.Step();
    }
}

TEST_F(BotBuyTest, HouseValueStopsAtTheLargestInt) {
    AddHouse(true);
    // Only 10 is left below the int's limit, so adding 3000 must clamp, both in the saved value
    // and in GameController's own copy.
    Set(Data::HouseValue, INT_MAX - 10);
    SavedOffers(3000, 3000, 2500, 3000);
    const Ref<BotBuy> buy = Group();
    host.Step();
    GameController::State = GameState::Playing;
    buy->Accept();
    EXPECT_EQ(I(Data::HouseValue), INT_MAX);
    EXPECT_EQ(GameController::HouseValue, INT_MAX);
}

TEST_F(BotBuyTest, AGroupMadeWhileAnotherSellsMakesWay) {
    AddHouse(true);
    SavedOffers(3000, 3000, 2500, 3000);
    const Ref<BotBuy> first = Group();
    host.Step();
    const Ref<BotBuy> second = Group();
    const Ref<Object> secondGroup = second->Owner();
    host.Step(2);
    EXPECT_FALSE(secondGroup);
    EXPECT_TRUE(first->selling);
}

TEST_F(BotBuyTest, AHouseFinishedDuringASaleIsTheNextOnSaleAlsoAfterARestart) {
    AddHouse(true);
    AddHouse(false);
    AddHouse(true);
    SavedOffers(3000, 3000, 2500, 3000);
    const Ref<BotBuy> buy = Group();
    host.Step();
    GameController::State = GameState::Playing;
    buy->Accept();
    EXPECT_EQ(I(Data::CurrentlySellingHouseIdx), 2);
    EXPECT_EQ(I(Data::PaidHouses), 0b1);
}

TEST_F(BotBuyTest, AfterARestartPaidHousesStaySoldAndAGroupForOneOffersNothing) {
    const Ref<House> paid = AddHouse(true);
    const Ref<House> unpaid = AddHouse(true);
    Set(Data::PaidHouses, 0b1);
    // An accepted sale leaves the paid bit set and the saved offers at 0, which is the state
    // rebuilt here.
    SavedOffers(0, 0, 0, 0);
    const Ref<BotBuy> late = Group();
    host.Step(3);
    EXPECT_TRUE(paid->sold);
    EXPECT_FALSE(unpaid->sold);
    EXPECT_THAT(late->Offers, IsEmpty()) << "the game ended during this house's payout, after it was paid";
    for (const Ref<Object>& buyer : late->Owner()->Children()) EXPECT_FALSE(buyer->IsActiveSelf());
    EXPECT_EQ(I(Data::BotValue3), 0);
    Destroy(late->Owner());
    host.Step();

    SavedOffers(3000, 3100, 2500, 3100);
    // The flag is cleared by hand to show that a starting group sets it again from the paid bit
    // alone.
    paid->sold = false;
    const Ref<BotBuy> next = Group();
    next->houseIdx = 1;
    host.Step();
    EXPECT_TRUE(paid->sold);
    EXPECT_THAT(next->Offers, ElementsAre(3000, 3100, 2500));
}

TEST_F(BotBuyTest, TheLevelIsCompleteOnlyWhenEveryHouseIsPaidFor) {
    const struct {
        std::vector<std::pair<bool, bool>> houses;  // won, sold
        // Index of a house that is won but not sold, or -1. Having none pending does not mean all
        // are paid: in the second case house 1 is not yet won, so pending is -1 and allPaid is
        // false.
        int pending;
        bool allPaid;
    } cases[] = {
        {{{true, true}, {true, true}}, -1, true},
        {{{true, true}, {false, false}}, -1, false},
        {{{true, false}, {true, true}}, 0, false},
        {{{true, true}, {false, false}, {true, false}}, 2, false},
    };
    for (const auto& c : cases) {
        A::LS()->houses.clear();
        for (const auto& [won, sold] : c.houses) AddHouse(won, sold);
        EXPECT_EQ(BotBuy::PendingHouse(A::LS()->houses), c.pending);
        EXPECT_EQ(BotBuy::AllPaid(A::LS()->houses), c.allPaid);
    }
}

}  // namespace
}  // namespace tests
