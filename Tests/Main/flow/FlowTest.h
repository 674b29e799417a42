#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "../PlotFixture.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/HouseManager.h"
#include "Main/game/LevelSettings.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Bot.h"
#include "Main/production/BotBuy.h"
#include "Main/production/MachineManager.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Sdk/Publisher.h"
#include "Sdk/StoreReview.h"

namespace tests {

/// Notes the level notices; a completion notice takes `framesToTake` frames.
class FakePublisher : public sdk::Publisher {
public:
    std::vector<std::int64_t> started;
    std::vector<std::int64_t> completed;
    int framesToTake = 0;

    void Initialise() override {}
    int RemoteValue(std::string_view, int fallback) const override { return fallback; }
    void LevelStarted(std::int64_t level) override { started.push_back(level); }
    engine::Routine LevelCompleted(std::int64_t level) override {
        completed.push_back(level);
        for (int frame = 0; frame < framesToTake; ++frame) co_await engine::kNextFrame;
    }
    bool IsInterstitialAllowed() const override { return true; }
    void OpenPrivacyPage(std::function<void()>) override {}
};

/// Counts review requests; each flow is refused at once, so nothing waits on it.
class FakeStoreReview : public sdk::StoreReview {
public:
    int requests = 0;

    std::shared_ptr<sdk::ReviewClient> NewClient() override {
        ++requests;
        return std::make_shared<Client>();
    }

private:
    struct Client : sdk::ReviewClient {
        std::shared_ptr<sdk::ReviewFlowRequest> RequestReviewFlow() override {
            auto request = std::make_shared<sdk::ReviewFlowRequest>();
            request->Complete(1);
            return request;
        }
        std::shared_ptr<sdk::AsyncOperation> LaunchReviewFlow(const sdk::ReviewInfo&) override {
            return std::make_shared<sdk::AsyncOperation>();
        }
    };
};

/// A plot of the smallest trees that the level flow walks: ground, house manager, sale markers, player and the
/// environment's parts, with the houses of a level list given by the test.
class FlowTest : public GameStateTest {
protected:
    FlowTest() {
        GameController::Level = 1;
        ab = engine::NewObject("A/B")->Add<ABTestManager>();
        ABTestManager::Instance = ab;
    }

    /// The plot, laid out but not initialised: `ls->Init()` is the test's to call.
    void BuildPlot(std::shared_ptr<const LevelDataScriptableObject> levels) {
        using engine::Object;
        RegisterHouse("flow/House");
        // Models of one bare part group: the tests add the rest and finish a house when they say.
        for (const char* folder : {"House/WoodHouse", "House/BrickHouse", "House/BlockHouse", "House/Brick2House",
                                   "House/EuropeanHouse", "House/Bonus/BigBen"}) {
            RegisterHouseModel(
                folder, [](Ref<Object> root) { root->AddChild("Walls")->tag = "Wood"; }, [](Ref<Object>) {},
                {.hidden = false});
        }
        // Buyers that show their offers and stand still: the offer text at (1, 1, 0), the best-offer button at (1, 1,
        // 3) with its text as child 4.
        engine::Templates::Register("flow/Bots", [](Ref<Object> root) {
            root->Add<BotBuy>();
            for (int i = 0; i < BotBuy::kBuyers; ++i) {
                const Ref<Object> buyer = root->AddChild("Buyer");
                buyer->SetActive(false);
                buyer->AddChild("Figure");
                const Ref<Object> panel = buyer->AddChild("Panel");
                panel->AddChild("Back");
                const Ref<Object> card = panel->AddChild("Card");
                card->AddChild("Offer")->Add<engine::Text>();
                card->AddChild("Buttons");
                card->AddChild("Decline");
                const Ref<Object> best = card->AddChild("Best");
                best->Add<engine::Button>();
                for (int part = 0; part < 4; ++part) best->AddChild("Part");
                best->AddChild("Label")->Add<engine::Text>();
                buyer->Add<Bot>();
            }
        });

        const Ref<Object> spawner = engine::NewObject("Level spawner");
        ls = spawner->Add<LevelSpawner>();
        ls->fiveBuildingLevelData = std::move(levels);

        ground = engine::NewObject("Ground");
        ground->Add<LevelSettings>();
        const Ref<Object> cover = ground->AddChild("Cover");
        cover->AddChild("Pieces")->AddChild("Piece", {3, 0, 0});
        cover->AddChild("Arrival");
        ground->AddChild("One");
        ground->AddChild("Two")->AddChild("Zero");
        Child(ground, 2)->AddChild("One");
        ls->mainGround = ground;
        const Ref<Object> houseHolder = ground->AddChild("Houses");
        ls->houseManager = houseHolder->Add<HouseManager>();
        ls->houseManager->housePf = engine::Templates::Load("flow/House");

        ls->MachineParent = engine::NewObject("Machines");
        ls->machineManager = engine::NewObject("Pads")->Add<MachineManager>();
        BuildPads();
        ls->Sell = engine::NewObject("Sell point");
        AddSellPoint(ls->Sell);
        ls->Shop = engine::NewObject("Shop");
        ls->RVCarrier = engine::NewObject("Carrier station");
        ls->RVTruckMaker = engine::NewObject("Truck spot");
        ls->Cube = engine::NewObject("Sale spot");
        ls->BotFollowCube = engine::NewObject("Buyers' spot");
        ls->BotTarget = engine::NewObject("Buyers' goal");
        ls->Bots = engine::Templates::Load("flow/Bots");

        const Ref<Object> body = engine::NewObject("Player");
        body->AddChild("Figure")->AddChild("Rig");
        player = body->Add<Player>();
        player->inventory2 = body->AddChild("Hidden stack");

        es = AddSurroundings();
    }

    /// The machine pads, whose only machine is a wood machine without working parts: the first pad places it.
    void BuildPads() {
        using engine::Object;
        const Ref<Object> machine = engine::NewObject("Wood machine");
        machine->SetActive(false);
        machine->AddChild("Group");
        for (int part = 1; part <= 4; ++part) machine->AddChild("Part");
        machine->AddChild("Upgrade panel");
        AddPads(ls->machineManager, {machine}, MachineManager::kPads);
    }

    /// Fills every part group of house `index` but leaves the model `missing` parts short.
    void Build(int index, int missing = 0) {
        const Ref<House> house = ls->houses.at(index);
        const Ref<engine::Object> model = Child(house->Owner(), 0);
        while (model->ChildCount() < 2) model->AddChild("Part group");
        house->point = model->ChildCount() - missing;
    }

    /// The buyer groups out on the plot.
    static int BuyerGroups() { return static_cast<int>(engine::FindAll<BotBuy>().size()); }

    FakePublisher publisher;
    FakeStoreReview store;
    Ref<ABTestManager> ab;
    Ref<LevelSpawner> ls;
    Ref<EnvSpawner> es;
    Ref<Player> player;
    Ref<engine::Object> ground;
};

}  // namespace tests
