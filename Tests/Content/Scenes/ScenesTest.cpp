#include "Content/Scenes/Scenes.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Content/Production/Machines.h"
#include "Content/Production/SalePoints.h"
#include "Content/Scenes/MainScene.h"
#include "Content/UI/ShownInPlay.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/HouseManager.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/game/Player.h"
#include "Main/game/PlayerHoleIoController.h"
#include "Main/production/BotBuy.h"
#include "Main/production/BotRandomMoveController.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineManager.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/Sell.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/FlexibleUIType.h"
#include "Main/screens/LevelCompleted.h"
#include "Main/screens/RankManager.h"
#include "Main/screens/Tutorial.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "PlaySceneTest.h"
#include "RestartableGameTest.h"
#include "Sdk/OfflineSdk.h"
#include "Tests/Support/EngineTest.h"
#include "WorldTaps.h"

namespace tests {
namespace {

using namespace engine;

/// The game as it starts, without adverts, on a data folder of its own. Any logged error fails the test.
class ScenesTest : public RestartableGameTest {
private:
    std::vector<std::string> log_;
    LogListener listener_{[this](const LogMessage& message) { log_.push_back(message.text); }};

protected:
    /// How many lines logged since the last call begin with `start`.
    int TakeLogLines(std::string_view start) {
        const auto count =
            std::ranges::count_if(log_, [&](const std::string& line) { return line.starts_with(start); });
        log_.clear();
        return static_cast<int>(count);
    }

    /// Boots to the menu of the play scene, which waits to be tapped.
    void Boot() {
        ASSERT_NO_FATAL_FAILURE(RestartableGameTest::Boot());
        ASSERT_EQ(GameController::State, GameState::Starting);
    }

    /// Saved progress of the first house's wood groups: `built` slots each.
    static void WoodBuilt(int built) {
        Set(Data::MachineDatas, R"({"items":[{"name":"wood","workers":1,"capacity":5,"buildingProgresses":[)" +
                                    std::to_string(built) + "]}]}");
    }

    /// Carries wood from the first machine to house `index` until the sale of a house starts.
    void CarryWoodUntilSale(int index = 0) {
        const Ref<Player> player = A::Player();
        const Ref<Object> output = A::LS()->Machines.at(0)->ChildAt(content::Machines::kOutputZone);
        const Ref<House> house = A::LS()->houses.at(index);
        for (int trip = 0; trip < 10 && !FindFirst<BotBuy>(); ++trip) {
            player->Owner()->SetPosition(output->Position());
            ASSERT_TRUE(host.StepUntil([&] { return player->inventory->size >= 4; }, 1500));
            player->Owner()->SetPosition(house->buildZoneTf->Position());
            host.StepSeconds(3);
        }
        ASSERT_TRUE(FindFirst<BotBuy>());
    }

    /// Saved progress that finishes every house of the plot being laid out, as if built in an earlier run.
    static void EveryHouseBuilt() {
        for (int type = 0; type <= static_cast<int>(MachineType::Glass2); ++type) {
            if (SerializableMachineData* record = A::SDM()->GetMachineData(static_cast<MachineType>(type)))
                record->buildingProgresses.assign(record->buildingProgresses.size() + 8, 1000);
        }
        A::SDM()->SaveData();
    }

    /// Sells every house of the plot to its front buyer, tapping SELL, until the level-completed screen shows.
    void SellEveryHouse() {
        for (int sale = 0; sale < 8 && GameController::State != GameState::LevelCompleted; ++sale)
            ASSERT_TRUE(SellToFrontBuyer(host));
        ASSERT_EQ(GameController::State, GameState::LevelCompleted);
    }

    /// Taps the middle of a rectangle of a screen canvas.
    void TapOnScreen(Ref<Object> object) {
        const auto corners = object->Get<RectTransform>()->WorldCorners();
        // A screen canvas stands with its middle at the origin, in pixels of the reference screen.
        const Vector3 middle = (corners[0] + corners[2]) / 2;
        host.Tap({middle.x + 540, middle.y + 960});
    }

    /// Taps the level-completed screen's way on, once it shows, and waits for the walk to the next plot to end.
    void NextPlot() {
        const Ref<Object> noThanks = A::CC()->levelCompleted->noThanksBtn;
        ASSERT_TRUE(host.StepUntil([&] { return noThanks->IsActive(); }, 600));
        // The screen offers twice the value of every house sold so far.
        EXPECT_EQ(A::CC()->levelCompleted->moneyText->text, "$" + std::to_string(2 * I(Data::HouseValue)));
        TapOnScreen(noThanks);
        host.Step();
        // The world rank comes between, and its continue button walks on at once.
        const Ref<Object> leave = FindObject("Continue");
        ASSERT_TRUE(leave && leave->IsActive());
        TapOnScreen(leave);
        host.Step();
        ASSERT_TRUE(A::LS()->isNext);
        EXPECT_EQ(GameController::State, GameState::Playing);
    }
};

TEST_F(ScenesTest, BootsToTheMenuAndATapStartsPlay) {
    Boot();
    EXPECT_TRUE(ABTestManager::Instance);
    const Ref<Player> player = A::Player();
    ASSERT_TRUE(player);
    const Vector3 offset{content::MainScene::kCameraOffset[0], content::MainScene::kCameraOffset[1],
                         content::MainScene::kCameraOffset[2]};
    EXPECT_THAT(FindObject("Camera rig")->Position(), Within(player->Owner()->Position() + offset, 0.01f));
    // The machines' world panels keep out of the menu's way until play begins.
    const Ref<Object> panel = FindFirst<content::ShownInPlay>()->Owner();
    host.Step();
    EXPECT_EQ(panel->LocalScale(), Vector3{});

    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
    host.Step();
    EXPECT_NE(panel->LocalScale(), Vector3{});

    // The view at the start takes in the plot round the player: the machine's far end, the house and the sell point.
    const Ref<Camera> camera = FindFirst<Camera>();
    const Ref<Object> machine = A::LS()->Machines.at(0);
    for (const Vector3 point : {machine->Position() - Vector3{4.3f, 0, 0}, A::LS()->houses.at(0)->Owner()->Position(),
                                A::LS()->Sell->Position()}) {
        const Vector3 seen = camera->WorldToViewportPoint(point);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << seen.x << ", " << seen.y;
    }
}

TEST_F(ScenesTest, ADragUpTheScreenWalksThePlayerAway) {
    Boot();
    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
    const Ref<Player> player = A::Player();
    const Vector3 start = player->Owner()->Position();

    host.Press({540, 700});
    host.Step();
    host.MoveTo({540, 900});
    host.StepSeconds(0.5f);
    host.Release();
    host.Step();
    // The camera looks along +z, so up the screen is forward: at 7 units a second, about 3.5 units.
    EXPECT_GT(player->Owner()->Position().z - start.z, 2.0f);
}

TEST_F(ScenesTest, WoodFromTheFirstPlotsMachineRaisesItsHouse) {
    Boot();
    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
    ASSERT_EQ(A::LS()->Machines.size(), 1u);
    const Ref<Object> machine = A::LS()->Machines[0];
    EXPECT_NE(machine->name.find("Wood"), std::string::npos);
    // The crew cuts until the machine holds its capacity, every piece parked in a cell of the grid.
    const Ref<Object> made = machine->ChildAt(0)->ChildAt(content::Machines::kPieces);
    ASSERT_TRUE(host.StepUntil([&] { return made->ChildCount() >= 5; }, 1200));
    ASSERT_TRUE(host.StepUntil(
        [&] {
            for (const Ref<Object>& piece : made->Children())
                if (!piece->Get<BrickMovement>()->isInZone) return false;
            return true;
        },
        600));

    const Ref<Player> player = A::Player();
    player->Owner()->SetPosition(machine->ChildAt(content::Machines::kOutputZone)->Position());
    host.StepSeconds(2);
    EXPECT_GE(player->inventory->size, 5);
    for (const Ref<Object>& piece : player->inventory->Owner()->Children()) EXPECT_EQ(piece->tag, "Wood");

    // At the house site the carried wood goes into the walls, and they show slot by slot.
    const Ref<House> house = A::LS()->houses.at(0);
    const Ref<MaterialStatus> walls = house->GetHouseModel()->GetInChildren<MaterialStatus>();
    ASSERT_TRUE(walls);
    EXPECT_EQ(walls->size, 0);
    const int carried = player->inventory->size;
    player->Owner()->SetPosition(house->buildZoneTf->Position());
    host.StepSeconds(4);
    // A piece may fill more than one slot.
    EXPECT_GE(walls->size, carried);
    EXPECT_EQ(player->inventory->size, 0);
    int shown = 0;
    for (const Ref<Object>& slot : walls->Owner()->Children()) shown += slot->IsActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, walls->size);
}

TEST_F(ScenesTest, TheFirstLevelsPointerLeadsToTheWoodAndTheHouseForTwoRounds) {
    Boot();
    const Ref<Tutorial> tutorial = A::CC()->tutorial;
    ASSERT_TRUE(tutorial);
    EXPECT_FALSE(A::CC()->tutorialHint->IsActive()) << "not over the menu";
    EXPECT_TRUE(A::CC()->menu->GetInChildren<FlexibleUIType>()) << "the screens take the skin";
    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
    host.Step();
    EXPECT_TRUE(A::CC()->tutorialHint->IsActive());
    const Ref<Object> machine = A::LS()->Machines.at(0);
    const Ref<Object> made = machine->ChildAt(0)->ChildAt(content::Machines::kPieces);
    ASSERT_TRUE(tutorial->pointTarget);
    EXPECT_TRUE(tutorial->pointTarget->IsWithin(machine)) << "the wood first";
    EXPECT_TRUE(tutorial->pointer->IsActive());

    const Ref<Player> player = A::Player();
    const Ref<House> house = A::LS()->houses.at(0);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(host.StepUntil([&] { return made->ChildCount() >= 3; }, 1200));
        player->Owner()->SetPosition(machine->ChildAt(content::Machines::kOutputZone)->Position());
        ASSERT_TRUE(host.StepUntil([&] { return player->inventory->size >= 3; }, 300));
        EXPECT_EQ(tutorial->pointTarget, house->Owner()) << "then the house";
        EXPECT_FALSE(A::CC()->tutorialHint->IsActive()) << "the player has moved";
        player->Owner()->SetPosition(house->buildZoneTf->Position());
        ASSERT_TRUE(host.StepUntil([&] { return player->inventory->size == 0; }, 600));
        host.Step();
        EXPECT_EQ(tutorial->Owner()->IsActive(), round == 0) << "round " << round;
    }
    EXPECT_EQ(tutorial->cycleCount, 2);
}

TEST_F(ScenesTest, WoodPaysForTheBrickMachineWhoseBricksRaiseTheBrickHouse) {
    Set(Data::Level, 2);
    Boot();
    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
    ASSERT_EQ(A::LS()->Machines.size(), 1u);
    const Ref<Object> woodMachine = A::LS()->Machines[0];
    const Ref<Object> brickPad = A::LS()->machineManager->Owner()->ChildAt(1);
    ASSERT_TRUE(brickPad->IsActiveSelf());
    const Ref<MachineSlot> slot = brickPad->Get<MachineSlot>();
    ASSERT_EQ(slot->priceType, MachineType::Wood);

    // Wood from the wood machine's output, carried over to the pad, until the pad is paid off.
    const Ref<Player> player = A::Player();
    for (int trip = 0; trip < 20 && A::LS()->Machines.size() < 2; ++trip) {
        player->Owner()->SetPosition(woodMachine->ChildAt(content::Machines::kOutputZone)->Position());
        host.StepSeconds(4);
        player->Owner()->SetPosition(brickPad->Position());
        host.StepSeconds(3);
    }
    ASSERT_EQ(A::LS()->Machines.size(), 2u);
    const Ref<Object> brickMachine = A::LS()->Machines[1];
    EXPECT_NE(brickMachine->name.find("Brick"), std::string::npos);
    EXPECT_EQ(slot->Price, 0);

    // The wood left over goes to the sell point, which takes any material; the walls come before the wooden trim.
    player->Owner()->SetPosition(A::LS()->Sell->ChildAt(1)->ChildAt(Sell::kTrigger[0])->Position());
    ASSERT_TRUE(host.StepUntil([&] { return player->inventory->size == 0; }, 600));
    player->Owner()->SetPosition(brickMachine->ChildAt(content::Machines::kOutputZone)->Position());
    ASSERT_TRUE(host.StepUntil([&] { return player->inventory->size >= 3; }, 1500));
    for (const Ref<Object>& piece : player->inventory->Owner()->Children()) EXPECT_EQ(piece->tag, "Brick");
    const Ref<House> house = A::LS()->houses.at(0);
    Ref<MaterialStatus> walls;
    for (const Ref<MaterialStatus>& group : house->GetHouseModel()->GetAllInChildren<MaterialStatus>())
        if (group->Owner()->HasTag("Brick")) walls = group;
    ASSERT_TRUE(walls);
    // The bricks carried are the bricks laid: one masonry material, whose joints are darker than its faces.
    const MaterialPtr carried =
        player->inventory->Owner()->ChildAt(0)->ChildAt(0)->Get<MeshRenderer>()->SharedMaterial();
    ASSERT_TRUE(carried->MainTexture());
    const TexturePtr joints = carried->MainTexture();
    EXPECT_LT(joints->Pixel(0, joints->Height() / 2).r, joints->Pixel(joints->Width() / 2, joints->Height() / 2).r);
    player->Owner()->SetPosition(house->buildZoneTf->Position());
    host.StepSeconds(4);
    EXPECT_GE(walls->size, 3);
    for (const Ref<Object>& slot : walls->Owner()->Children()) {
        if (!slot->IsActiveSelf()) continue;
        EXPECT_EQ(slot->ChildAt(0)->Get<MeshRenderer>()->SharedMaterial(), carried);
    }
}

TEST_F(ScenesTest, AFinishedHouseIsSoldToTheBuyerTheOfferPanelIsTappedFor) {
    // The first plot's wooden house has a group of 74 slots: one load of wood finishes it.
    WoodBuilt(70);
    Play();
    CarryWoodUntilSale();
    const Ref<BotBuy> buy = FindFirst<BotBuy>();
    const std::vector<std::int32_t> offers = buy->Offers;
    ASSERT_EQ(offers.size(), 3u);
    const std::vector<Ref<Object>> buyers = buy->Owner()->Children();
    for (const Ref<Object>& buyer : buyers) EXPECT_TRUE(buyer->GetInChildren<Collider>()->IsTrigger()) << buyer->name;

    // Turned down, the front buyer walks off and the next steps up; the last one can only be sold to.
    for (int declined = 0; declined < 2; ++declined) {
        const Ref<Object> front = FrontBuyer(host);
        ASSERT_EQ(front, buyers[declined]);
        EXPECT_EQ(OfferCard(front)->ChildAt(BotBuy::kOfferText[2])->Get<Text>()->text,
                  "Offer: $" + std::to_string(offers[declined]));
        TapInWorld(host, OfferCard(front)->ChildAt(content::SalePoints::kDeclineButton));
        host.Step();
        EXPECT_EQ(buy->currentBotIndex, declined + 1);
    }
    const Ref<Object> last = FrontBuyer(host);
    ASSERT_EQ(last, buyers[2]);
    EXPECT_FALSE(OfferCard(last)->ChildAt(content::SalePoints::kDeclineButton)->IsActive());

    const int coins = I(Data::Coin);
    TapInWorld(host, OfferCard(last)->ChildAt(content::SalePoints::kAcceptButton));
    host.Step();
    EXPECT_EQ(I(Data::Coin), coins + offers[2]);
    EXPECT_TRUE(A::LS()->houses.at(0)->sold);
    // The payout shows its coins and "+$" amounts over the buyer, a tenth of the offer at a time.
    bool burst = false;
    std::vector<std::string> popups;
    ASSERT_TRUE(host.StepUntil(
        [&] {
            burst = burst || FindObject("CoinBurst");
            for (const Ref<Text>& text : FindAll<Text>())
                if (text->text.starts_with("+$") && std::ranges::find(popups, text->text) == popups.end())
                    popups.push_back(text->text);
            return GameController::State == GameState::LevelCompleted;
        },
        600));
    EXPECT_TRUE(burst);
    EXPECT_THAT(popups, testing::Contains("+$" + std::to_string(offers[2] / 10)));
    // Nor do they stand among the level-completed screen's buttons.
    host.Step();
    EXPECT_EQ(FindFirst<content::ShownInPlay>()->Owner()->LocalScale(), Vector3{});
}

TEST_F(ScenesTest, TheNextButtonWalksThePlayerToTheNextPlotTwiceWhereThePlotAndItsSurroundingsStayFitted) {
    WoodBuilt(74);
    Play();
    const Ref<LevelSpawner> ls = A::LS();
    const Ref<EnvSpawner> env = A::ES();
    const Ref<Object> body = A::Player()->Owner();
    const Ref<Object> rig = FindObject("Camera rig");
    const auto fit = [&] {
        const float x = ls->mainGround->Position().x;
        // The plot's ground and its fences centred on the plot; then the offsets of what moves with the plot.
        return std::vector<float>{env->groundTf->Position().x - x,
                                  (env->leftFenceTf->Position().x + env->rightFenceTf->Position().x) / 2 - x,
                                  env->movableParentTf->Position().x - x,
                                  env->bgGroundTf->Position().x - x,
                                  ls->houseManager->Owner()->Position().x - x,
                                  ls->machineManager->Owner()->Position().x - x,
                                  ls->Sell->Position().x - x};
    };
    const std::vector<float> fitted = fit();
    EXPECT_NEAR(fitted[0], 0, 0.01f) << "the ground lies under the plot";
    EXPECT_NEAR(fitted[1], 0, 0.01f) << "the fences stand round it";
    constexpr std::string_view kLevelChoice = "Selected levelDataIdx: ";
    EXPECT_EQ(TakeLogLines(kLevelChoice), 1) << "the level choice is told once per plot";
    for (int level = 2; level <= 3; ++level) {
        ASSERT_NO_FATAL_FAILURE(SellEveryHouse());
        const float from = ls->mainGround->Position().x;
        EXPECT_EQ(I(Data::Level), level);
        ASSERT_NO_FATAL_FAILURE(NextPlot());
        EveryHouseBuilt();
        ASSERT_TRUE(host.StepUntil([&] { return !ls->isNext; }, 900)) << "the walk to plot " << level;
        EXPECT_GT(ls->mainGround->Position().x, from + 40);
        EXPECT_NEAR(body->Position().x, ls->mainGround->Position().x, 6) << "the player stands on the new plot";
        EXPECT_NEAR(rig->Position().x, body->Position().x, 1) << "the camera followed";
        EXPECT_TRUE(ls->previousGr && ls->previousGr->IsActive()) << "the old plot stays as scenery";
        EXPECT_EQ(ls->houses.size(), ls->GetLevelData().houseDatas.size());
        EXPECT_TRUE(body->Get<PlayerHoleIoController>()->IsEnabled() || FindFirst<BotBuy>());
        EXPECT_EQ(TakeLogLines(kLevelChoice), 1) << "on plot " << level;
        for (const Ref<Object>& machine : ls->Machines) {
            const std::vector<Ref<Object>> pads = ls->machineManager->Owner()->Children();
            EXPECT_TRUE(std::ranges::any_of(
                pads, [&](const Ref<Object>& pad) { return Distance(pad->Position(), machine->Position()) < 0.01f; }))
                << machine->name << " stands on a pad";
        }
        const std::vector<float> now = fit();
        for (std::size_t i = 0; i < now.size(); ++i) EXPECT_NEAR(now[i], fitted[i], 0.01f) << "part " << i;
    }
}

TEST_F(ScenesTest, AGameKilledInMidSaleOrOnTheLevelCompletedScreenPaysEachHouseOnceAndGoesOn) {
    // The third plot's two houses, built in an earlier run.
    Set(Data::Level, 3);
    Set(Data::MachineDatas, R"({"items":[{"name":"wood","workers":1,"capacity":5,"buildingProgresses":[1000,1000]},)"
                            R"({"name":"brick","workers":1,"capacity":5,"buildingProgresses":[1000,1000]}]})");
    const int start = I(Data::Coin);
    Play();
    ASSERT_EQ(A::LS()->houses.size(), 2u);
    const int first = FindFirst<BotBuy>()->houseIdx;
    const std::vector<std::int32_t> offers = FindFirst<BotBuy>()->Offers;

    // Killed while the buyers wait: the same house is offered again, for the same offers.
    host.Step(10);
    Restart();
    Play();
    ASSERT_TRUE(FindFirst<BotBuy>());
    EXPECT_EQ(FindFirst<BotBuy>()->houseIdx, first);
    EXPECT_EQ(FindFirst<BotBuy>()->Offers, offers);
    const Ref<Object> front = FrontBuyer(host);
    ASSERT_TRUE(front);
    TapInWorld(host, OfferCard(front)->ChildAt(content::SalePoints::kAcceptButton));
    host.StepSeconds(0.3f);
    const int paid = start + offers[0];
    EXPECT_EQ(I(Data::Coin), paid);

    // Killed during the payout: that house stays paid, and the other one is offered.
    Restart();
    Play();
    EXPECT_EQ(I(Data::Coin), paid);
    EXPECT_TRUE(A::LS()->houses.at(first)->sold);
    ASSERT_TRUE(host.StepUntil([&] {
        const Ref<BotBuy> buy = FindFirst<BotBuy>();
        return buy && buy->houseIdx != first && !buy->Offers.empty();
    }));
    const int second = FindFirst<BotBuy>()->houseIdx;
    const int secondOffer = FindFirst<BotBuy>()->Offers.at(0);
    ASSERT_NO_FATAL_FAILURE(SellEveryHouse());
    EXPECT_EQ(I(Data::Coin), paid + secondOffer);
    EXPECT_TRUE(A::LS()->houses.at(second)->sold);

    // Killed on the level-completed screen: the level stays completed once, nothing more is paid, and the game goes
    // on with the next plot, whose houses are still to build.
    Restart();
    Play();
    host.StepSeconds(3);
    EXPECT_EQ(I(Data::Level), 4);
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(I(Data::Coin), paid + secondOffer);
    EXPECT_FALSE(FindFirst<BotBuy>());
    for (const Ref<House>& house : A::LS()->houses) EXPECT_FALSE(house->won);
}

TEST_F(ScenesTest, TheWorldRankBetweenThePlotsLowersTheRankOnceTakesTheNameAndIsLeftByATap) {
    // The third plot's two houses, built and paid for in an earlier run: play completes the level at once.
    Set(Data::Level, 3);
    Set(Data::MachineDatas, R"({"items":[{"name":"wood","workers":1,"capacity":5,"buildingProgresses":[1000,1000]},)"
                            R"({"name":"brick","workers":1,"capacity":5,"buildingProgresses":[1000,1000]}]})");
    Set(Data::PaidHouses, 0b11);
    Boot();
    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::LevelCompleted; }, 60));
    const Ref<LevelCompleted> completed = A::CC()->levelCompleted;
    const Ref<RankManager> rank = completed->rankManager;
    ASSERT_TRUE(host.StepUntil([&] { return completed->noThanksBtn->IsActive(); }, 600));
    EXPECT_FALSE(rank->Owner()->IsActive());
    TapOnScreen(completed->noThanksBtn);
    host.Step();
    ASSERT_TRUE(rank->Owner()->IsActive());
    EXPECT_FALSE(completed->Owner()->IsActive());
    EXPECT_EQ(I(Data::PlayerRank), 103000 - 901);
    EXPECT_EQ(rank->playerPlaceTxt->text, "#103000");

    // A tap on the field and the keys give the player a new name, kept at once.
    TapOnScreen(rank->nameInput->Owner());
    for (int i = 0; i < 6; ++i) host.PressKey(Key::Backspace);
    host.Step();
    host.Type("Ada");
    host.Step();
    EXPECT_EQ(rank->nameTxt->text, "Ada");
    EXPECT_EQ(Str(Data::PlayerName), "Ada");
    host.StepSeconds(6);
    EXPECT_EQ(rank->playerPlaceTxt->text, "#102099");
    EXPECT_EQ(rank->playerRankItem->Owner()->Parent(), rank->rankContainer->Owner());

    // Killed on the rank screen: the rank stays lowered once, and the game goes on with the next plot.
    Restart();
    Play();
    host.StepSeconds(3);
    EXPECT_EQ(I(Data::Level), 4);
    EXPECT_EQ(GameController::State, GameState::Playing);
    EXPECT_EQ(I(Data::PlayerRank), 103000 - 901);
    EXPECT_EQ(A::CC()->playerNameInp->GetText(), "Ada");
    // Were that level's way on taken once more, it would walk on without ranking the level again.
    A::CC()->levelCompleted->ShowWorldRank();
    host.Step();
    EXPECT_EQ(I(Data::PlayerRank), 103000 - 901);
    EXPECT_FALSE(A::CC()->levelCompleted->rankManager->Owner()->IsActive());
    EXPECT_TRUE(A::LS()->isNext);
}

TEST_F(ScenesTest, APadShowsTheBadgeOfTheMaterialItIsPaidIn) {
    Play();
    const Ref<MachineSlot> slot = A::LS()->machineManager->Owner()->ChildAt(1)->Get<MachineSlot>();
    const std::pair<MachineType, std::string_view> cases[] = {
        {MachineType::Wood, "WoodIcon"},   {MachineType::Brick, "BrickIcon"}, {MachineType::Block, "BlockIcon"},
        {MachineType::Glass, "GlassIcon"}, {MachineType::Metal, "MetalIcon"}, {MachineType::Stone, "StoneIcon"},
    };
    for (const auto& [type, badge] : cases) {
        slot->ChangeIcon(type);
        std::vector<std::string> shown;
        for (const Ref<Object>& icon : slot->Owner()->ChildAt(3)->Children())
            if (icon->IsActiveSelf()) shown.push_back(icon->name);
        EXPECT_THAT(shown, testing::ElementsAre(badge)) << NameOf(type);
    }
}

}  // namespace
}  // namespace tests
