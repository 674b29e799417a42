/*
 * Takes the level spawner through a plot's life: choosing the level, placing the houses, selling
 * finished ones and walking on to the next plot. Init() lays out the plot and lets the
 * controller's first frame initialise it, so values that stand for a restart are saved before it.
 * Build() fills a house, CheckLevelCompletion() then puts it on sale, and Accept() ends the sale,
 * which brings on the next finished house. Sale progress lives in the houses' sold flags and in
 * the saved PaidHouses and CurrentlySellingHouseIdx.
 */
#include "Main/game/LevelSpawner.h"

#include <cmath>

#include "Engine/Physics/Collider.h"
#include "FlowTest.h"
#include "Main/game/PlayerWinMovement.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace tests {
namespace {

using engine::Vector3;

class LevelSpawnerTest : public FlowTest {
protected:
    /// Lays out the plot as the game does: the game controller's start step initialises it.
    void Init(const std::vector<std::vector<HouseType>>& levels) {
        BuildPlot(Levels(levels));
        A::GC();
        host.Step();
    }

    /// What the buyers save on an accepted offer; once they have gone, the end of their payout.
    void Accept(int index) {
        ls->houses.at(index)->sold = true;
        // PaidHouses holds one bit per house: accepting house 1 after house 0 turns 0b1 into 0b11.
        Set(Data::PaidHouses, I(Data::PaidHouses) | 1 << index);
        // An index equal to the number of houses stands for no house on sale.
        Set(Data::CurrentlySellingHouseIdx, static_cast<int>(ls->houses.size()));
        // EnablePlayerControl() puts the next finished house on sale, so the old buyers are
        // cleared first and BuyerGroups() afterwards counts the new ones alone.
        for (const Ref<BotBuy>& buy : engine::FindAll<BotBuy>()) engine::Destroy(buy->Owner());
        host.Step();
        ls->EnablePlayerControl();
        host.Step();
    }
};

TEST_F(LevelSpawnerTest, LevelsPastTheEndOfTheListDrawOnceAndKeepTheirDraw) {
    std::vector<std::vector<HouseType>> levels;
    levels.reserve(20);
    for (int i = 0; i < 20; ++i) levels.emplace_back(i % 3 + 1, HouseType::Wood);
    BuildPlot(Levels(levels));
    ls->SelectLevelData();
    // The saved and the static level move together, and a level within the list maps to its index
    // without a draw: level 20 gives index 19.
    for (int level = 1; level <= 20; ++level) {
        Set(Data::Level, level);
        GameController::Level = level;
        EXPECT_EQ(ls->GetLevelIdx(), level - 1);
    }
    Set(Data::Level, 21);
    GameController::Level = 21;
    const int drawn = ls->GetLevelIdx();
    // The draw leaves out the first two levels, so with 20 entries it lies from 2 to 19. It is
    // saved in LevelIdx and used again for as long as it fits the list.
    EXPECT_GE(drawn, 2);
    EXPECT_LT(drawn, 20);
    EXPECT_EQ(I(Data::LevelIdx), drawn);
    EXPECT_EQ(ls->GetLevelIdx(), drawn) << "a restart builds the same plot";
    Set(Data::LevelIdx, 25);
    EXPECT_LT(ls->GetLevelIdx(), 20) << "a draw saved for a longer list is drawn again";
}

TEST_F(LevelSpawnerTest, CityMapHousesComeBeforeBonusLandmarksWhichComeBeforeTheList) {
    BuildPlot(Levels({{HouseType::Brick, HouseType::Glass}, {HouseType::Wood}, {HouseType::Wood}}));
    ls->SelectLevelData();
    GameController::Level = 1;
    const auto only = [&] {
        const Level level = ls->GetLevelData();
        EXPECT_EQ(level.houseDatas.size(), 1u);
        return level.houseDatas.front().type;
    };
    GameController::IsBonusLevel = true;
    Set(Data::BonusLevelIdx, 7);
    EXPECT_EQ(only(), HouseType::Eiffel) << "the index is clamped to the last landmark";
    // The bonus flag is still on here, so this shows that a city-map house wins over the landmark.
    Set(Data::MetaHouseLevel, 2);
    EXPECT_EQ(only(), HouseType::Meta2);
    Set(Data::MetaHouseLevel, 0);
    GameController::IsBonusLevel = false;
    EXPECT_EQ(ls->GetLevelData().houseDatas.size(), 2u);
    EXPECT_EQ(ls->GetFloorCount(), 2);
}

TEST_F(LevelSpawnerTest, HousesStandOnTheHalfCircleOrInACentredRow) {
    Init({{HouseType::Wood, HouseType::Block, HouseType::Brick2x, HouseType::EuropeanHouse},
          {HouseType::Wood},
          {HouseType::Wood}});
    std::vector<float> xs;
    for (const Ref<House>& house : ls->houses) xs.push_back(house->Owner()->LocalPosition().x);
    // The gaps add up to 9 + 10.75 + 12 = 31.75, so a row centred on zero starts at -15.875.
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_FLOAT_EQ(xs[1] - xs[0], 9);
    EXPECT_FLOAT_EQ(xs[2] - xs[1], 10.75f);
    EXPECT_FLOAT_EQ(xs[3] - xs[2], 12);
    EXPECT_FLOAT_EQ(xs[0] + xs[3], 0) << "centred";

    // Five houses move from the row to the half circle. The level is replaced in
    // selecetedLevelData as well as passed in, so that both agree while the manager places the
    // houses.
    const Level five(false, std::vector<HouseData>(5, HouseData(HouseType::Wood, 1, false)));
    ls->selecetedLevelData.at(0) = five;
    const std::vector<Ref<House>> houses = ls->houseManager->Initialize(five, false);
    ASSERT_EQ(houses.size(), 5u);
    EXPECT_THAT(houses[0]->Owner()->LocalPosition(), Near(Vector3{-12, 0.4f, -14}));
    EXPECT_THAT(houses[3]->Owner()->LocalPosition(), Near(Vector3{8.5f, 0.4f, -4.5f}));
    EXPECT_NEAR(houses[4]->rotationAfterInit.EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(houses[4]->idx, 4);

    const std::pair<int, int> rows[] = {{1, 4}, {2, 2}, {4, 2}, {5, 4}, {6, 3}, {8, 4}};
    for (const auto& [count, expected] : rows) EXPECT_EQ(ls->houseManager->GetRowCount(count), expected) << count;
}

TEST_F(LevelSpawnerTest, OneSaleRunsAtATimeAndAHouseFinishedMeanwhileIsOfferedNext) {
    Init({{HouseType::Wood, HouseType::Brick}, {HouseType::Wood}, {HouseType::Wood}});
    EXPECT_EQ(BuyerGroups(), 0) << "an empty model is not a finished house";

    Build(0);
    ls->CheckLevelCompletion(false);
    EXPECT_EQ(BuyerGroups(), 1);
    EXPECT_EQ(I(Data::CurrentlySellingHouseIdx), 0);
    EXPECT_TRUE(player->Owner()->Get<PlayerWinMovement>());
    ls->CheckLevelCompletion(false);
    EXPECT_EQ(BuyerGroups(), 1) << "a check during the sale starts no second one";

    Build(1);
    ls->CheckLevelCompletion(false);
    EXPECT_EQ(BuyerGroups(), 1);
    EXPECT_EQ(I(Data::CurrentlySellingHouseIdx), 0) << "the house on sale stays on sale";
    EXPECT_FALSE(ls->houses[1]->sold);

    Accept(0);
    EXPECT_EQ(BuyerGroups(), 1) << "the waiting house goes on sale";
    EXPECT_EQ(I(Data::CurrentlySellingHouseIdx), 1);
    Accept(1);
    EXPECT_EQ(BuyerGroups(), 0);
    EXPECT_TRUE(ls->houses[0]->sold && ls->houses[1]->sold);
}

TEST_F(LevelSpawnerTest, ARestartDuringASaleOffersTheHouseAgainAndThenEveryFinishedHouseNotPaidFor) {
    // The machine records keep build progress over a restart; here the parts are built before the start-up check.
    Set(Data::CurrentlySellingHouseIdx, 1);
    // With the sale index above, this is what a game ended in mid-sale leaves: house 0 paid, house
    // 1 on sale. House 1 is therefore offered first, and house 2, finished but unpaid, after it.
    Set(Data::PaidHouses, 0b1);
    Init({{HouseType::Wood, HouseType::Wood, HouseType::Wood}, {HouseType::Wood}, {HouseType::Wood}});
    Build(0);
    Build(1);
    Build(2);
    ls->CheckLevelCompletion(true);
    EXPECT_EQ(BuyerGroups(), 1);
    EXPECT_EQ(engine::FindFirst<BotBuy>()->houseIdx, 1);
    EXPECT_TRUE(ls->houses[0]->sold) << "marked as paid before the restart";
    EXPECT_FALSE(ls->houses[1]->sold);
    EXPECT_FALSE(ls->houses[2]->sold) << "finished, but the game ended before its sale was paid";
    EXPECT_EQ(I(Data::CurrentlySellingHouseIdx), 1) << "the start-up check leaves the saved sale alone";

    Accept(1);
    EXPECT_EQ(BuyerGroups(), 1);
    EXPECT_EQ(engine::FindFirst<BotBuy>()->houseIdx, 2);
}

TEST_F(LevelSpawnerTest, ARestartOnAPlotWhoseHousesWereAllPaidForCompletesItOncePlayGoesOn) {
    // Index 2 on a plot of two houses means that no sale is running, and 0b11 marks both as paid,
    // so just the completion is left to do.
    Set(Data::CurrentlySellingHouseIdx, 2);
    Set(Data::PaidHouses, 0b11);
    Init({{HouseType::Wood, HouseType::Wood}, {HouseType::Wood}, {HouseType::Wood}});
    Build(0);
    Build(1);
    ls->CheckLevelCompletion(true);
    host.Step(3);
    EXPECT_EQ(BuyerGroups(), 0);
    EXPECT_EQ(GameController::State, GameState::Starting) << "the completion waits for play";
    EXPECT_EQ(I(Data::PaidHouses), 0b11) << "kept while the level is not raised";
    GameController::State = GameState::Playing;
    host.Step(2);
    EXPECT_EQ(GameController::State, GameState::LevelCompleted);
    EXPECT_EQ(I(Data::Level), 2);
    EXPECT_EQ(I(Data::PaidHouses), 0) << "the next plot starts with no house paid";
}

TEST_F(LevelSpawnerTest, TheNextPlotMovesWithItsSurroundingsAndTheWalkEndsClearOfTheHouses) {
    Init({{HouseType::Wood}, {HouseType::Wood, HouseType::Wood, HouseType::Wood}, {HouseType::Wood}});
    Set(Data::Level, 2);
    const float groundX = ground->Position().x;
    const float movableX = es->movableParentTf->Position().x;
    player->Owner()->SetPosition({0, 0, 0});

    ls->NextLevel();
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_FLOAT_EQ(ground->Position().x - groundX, 49) << "no extra step for a plot of several houses";
    EXPECT_FLOAT_EQ(es->movableParentTf->Position().x - movableX, 49);
    ASSERT_EQ(ls->houses.size(), 3u);
    // A house's model gets its children when the house is initialised, so counting filled models
    // tells houses that are merely placed from initialised ones.
    const auto initialised = [&] {
        int count = 0;
        for (const Ref<House>& house : ls->houses) count += house->GetHouseModel()->ChildCount() > 0;
        return count;
    };
    EXPECT_EQ(initialised(), 0) << "the new houses wait for the player";
    ASSERT_TRUE(ls->previousGr);

    // isNext stays set until the walk is over; the limit of 600 frames makes a stuck walk fail the
    // test instead of hanging it.
    const bool arrived = host.StepUntil([&] { return !ls->isNext; }, 600);
    ASSERT_TRUE(arrived);
    EXPECT_FALSE(ls->previousGr->Get<LevelSettings>()) << "the old plot keeps no settings";
    EXPECT_EQ(initialised(), 3);

    const Vector3 at = player->Owner()->Position();
    EXPECT_NEAR(at.x, ground->Position().x, 0.11f);
    for (const Ref<House>& house : ls->houses) {
        const Vector3 p = house->Owner()->Position();
        // Inside means near on both axes: 3 away along x and 5 along z is clear, 3 away along both
        // is not.
        EXPECT_FALSE(std::abs(at.x - p.x) < 3.5f && std::abs(at.z - p.z) < 3.5f) << "the walk ends inside a house";
    }
}

TEST_F(LevelSpawnerTest, AnOldPlotLeavesNoColliderBehind) {
    Init({{HouseType::Wood, HouseType::Wood}, {HouseType::Wood}, {HouseType::Wood}});
    // Copied before NextLevel(), which fills ls->houses with the new plot's houses.
    const std::vector<Ref<House>> old = ls->houses;
    const auto colliders = [](const Ref<engine::Object>& root) {
        return root->GetAllInChildren<engine::Collider>(engine::Search::All);
    };
    // Without this the loop below would also pass on a plot that had no colliders to begin with.
    ASSERT_FALSE(colliders(old.front()->Owner()).empty());

    Set(Data::Level, 2);
    ls->NextLevel();
    ASSERT_TRUE(host.StepUntil([&] { return !ls->isNext; }, 600));
    for (const Ref<engine::Object>& root : {old[0]->Owner(), old[1]->Owner(), ls->previousGr})
        for (const Ref<engine::Collider>& collider : colliders(root))
            EXPECT_FALSE(collider->IsEnabled()) << collider->Owner()->name << " on the old plot";
}

TEST_F(LevelSpawnerTest, OnlyAStartUpOnAWidePlotStepsThePlayerBack) {
    const std::vector<HouseType> five(5, HouseType::Wood);
    // Both levels have five houses, so the plot is equally wide and the way of arrival makes the
    // difference: the start-up puts the player at z = -10, the walk leaves it within 0.11 of
    // walkGoal.
    Init({five, five, {HouseType::Wood}});
    EXPECT_FLOAT_EQ(player->Owner()->Position().z, -10) << "out of the houses' way at start-up";
    EXPECT_TRUE(es->hasExtendedAfterFirstRow);

    Set(Data::Level, 2);
    ls->NextLevel();
    const bool arrived = host.StepUntil([&] { return !ls->isNext; }, 600);
    ASSERT_TRUE(arrived);
    EXPECT_THAT(player->Owner()->Position(), Within(Vector3{ls->walkGoal.x, 0, ls->walkGoal.z}, 0.11f))
        << "the arrival leaves the player where the walk ended";
}

TEST_F(LevelSpawnerTest, ABonusPlotRemovesTheHouseThatWasNeverInitialised) {
    // Saved before Init() because the controller's first frame chooses the plot by it; the wood
    // house of the list then gives way to a landmark.
    Set(Data::IsBonusLevel, true);
    Init({{HouseType::Wood}, {HouseType::Wood}, {HouseType::Wood}});
    EXPECT_EQ(ls->houseManager->Owner()->ChildCount(), 1);
    // Counting the houses of the whole scene too catches one that was taken from the holder but
    // not destroyed.
    EXPECT_EQ(engine::FindAll<House>().size(), 1u);
    EXPECT_EQ(ls->houses.at(0)->selectedType, HouseType::BigBen);
}

}  // namespace
}  // namespace tests
