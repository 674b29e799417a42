#pragma once

#include <memory>
#include <string>

#include "../PlotFixture.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/HouseManager.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSpawner.h"
#include "Main/production/Bot.h"
#include "Main/production/BotBuy.h"
#include "Main/production/BotRandomMoveController.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineManager.h"
#include "Main/production/Sell.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/A.h"

namespace tests {

/// The game's state and level flags back at their start values around every test, one physics step a frame.
class LogisticsTest : public GameStateTest {
protected:
    LogisticsTest() { host.input.elapsed = engine::Time::kPhysicsStep; }

    /// A running game controller, for the pieces and buyers that reach the sound player through it. Its start lays out
    /// a plot, so it gets the smallest one: a single wood house, a sell point, one machine pad and the surroundings.
    /// The house is taken away again once laid out, leaving the level spawner's houses for the test to fill, and the
    /// game's state and flags go back to the test's.
    void StartGameController() {
        using engine::Object;
        ABTestManager::Instance = engine::NewObject("A/B")->Add<ABTestManager>();
        const engine::Ref<LevelSpawner> ls = engine::NewObject("LevelSpawner")->Add<LevelSpawner>();
        ls->fiveBuildingLevelData = Levels({{HouseType::Wood}});
        RegisterHouse("Tests/House");
        // A model of an empty roof alone: the house is never finished, so the plot offers no sale.
        RegisterHouseModel(
            "House/WoodHouse", [](engine::Ref<Object>) {}, [](engine::Ref<Object>) {}, {.tag = "Wood"});
        ls->mainGround = engine::NewObject("Ground");
        ls->mainGround->AddChild("Cover");
        ls->houseManager = ls->mainGround->AddChild("Houses")->Add<HouseManager>();
        ls->houseManager->housePf = engine::Templates::Load("Tests/House");
        ls->MachineParent = engine::NewObject("Machines");
        ls->Shop = engine::NewObject("Shop");
        ls->RVCarrier = engine::NewObject("CarrierStation");
        ls->RVTruckMaker = engine::NewObject("TruckSpot");
        // One pad, whose wood machine is a bare shell: nothing here works with machines.
        ls->machineManager = engine::NewObject("Pads")->Add<MachineManager>();
        engine::Templates::Register("Tests/WoodMachine", [](engine::Ref<Object> root) {
            root->AddChild("Group")->AddChild("Body");
            for (int i = 1; i <= Machine::kUpgradePanel[0]; ++i) root->AddChild("Part");
        });
        const engine::Ref<Object> woodMachine = engine::Templates::Load("Tests/WoodMachine");
        woodMachine->name = "Wood machine";
        AddPads(ls->machineManager, {woodMachine}, 1);
        AddSurroundings();
        ls->Sell = engine::NewObject("SellPoint");
        AddSellPoint(ls->Sell);

        A::GC();
        host.Step();
        for (const engine::Ref<House>& house : ls->houses) engine::Destroy(house->Owner());
        ls->houses.clear();
        host.Step();
        ResetGameState();
    }

    static engine::Ref<engine::Object> Box(std::string name, engine::Vector3 position, std::string tag = {},
                                           engine::Ref<engine::Object> parent = {}) {
        const engine::Ref<engine::Object> box = engine::NewObject(std::move(name));
        box->tag = std::move(tag);
        if (parent) box->SetParent(parent);
        box->SetPosition(position);
        box->Add<engine::BoxCollider>();
        return box;
    }

    /// A buyer as the group template lays one out: figure with its animator at (0, 0), the offer panel at 1 with its
    /// text (1, 1, 0), the element the best offer hides (1, 1, 2) and the best-offer button (1, 1, 3), whose child 4
    /// is its text. It stands on the buyers' layer with a body and a collider.
    static engine::Ref<engine::Object> Buyer(std::string name, engine::Vector3 position,
                                             engine::Ref<engine::Object> parent = {}) {
        static const auto figure = [] {
            auto controller = std::make_shared<engine::AnimatorController>();
            controller->AddInteger("State");
            return controller;
        }();
        const engine::Ref<engine::Object> buyer = engine::NewObject(std::move(name));
        buyer->SetActive(false);
        if (parent) buyer->SetParent(parent);
        buyer->SetPosition(position);
        buyer->SetLayer(Bot::kLayer);
        buyer->AddChild("Figure")->AddChild("Body")->Add<engine::Animator>(figure);
        const engine::Ref<engine::Object> panel = buyer->AddChild("Panel");
        panel->SetActive(false);
        panel->AddChild("Back");
        const engine::Ref<engine::Object> card = panel->AddChild("Card");
        card->AddChild("Offer")->Add<engine::Text>();
        card->AddChild("Buttons");
        card->AddChild("Decline");
        const engine::Ref<engine::Object> best = card->AddChild("Best");
        best->SetActive(false);
        best->Add<engine::Button>()->interactable = false;
        for (int i = 0; i < 4; ++i) best->AddChild("Part");
        best->AddChild("Label")->Add<engine::Text>();
        buyer->Add<engine::BoxCollider>();
        buyer->Add<engine::Rigidbody>();
        buyer->Add<BotRandomMoveController>();
        buyer->Add<Bot>();
        buyer->SetActive(true);
        return buyer;
    }

    /// A buyer group: the three buyers queue along +x behind the first, all facing -x.
    static engine::Ref<BotBuy> Group(engine::Vector3 front = {5, 0, 0}) {
        const engine::Ref<engine::Object> group = engine::NewObject("Bots");
        group->SetActive(false);
        group->SetPosition(front);
        for (int i = 0; i < BotBuy::kBuyers; ++i) {
            Buyer("Buyer" + std::to_string(i), front + engine::Vector3{1.5f * static_cast<float>(i), 0, 0}, group)
                ->SetEulerAngles({0, -90, 0});
        }
        const engine::Ref<BotBuy> buy = group->Add<BotBuy>();
        group->SetActive(true);
        return buy;
    }

    /// Offers as a sale that was interrupted would have saved them.
    static void SavedOffers(int first, int second, int third, int best) {
        Set(Data::BotValue1, first);
        Set(Data::BotValue2, second);
        Set(Data::BotValue3, third);
        Set(Data::BotMaxValue, best);
    }

    static std::string OfferText(engine::Ref<engine::Object> buyer) {
        return Child<engine::Text>(buyer, Bot::kOfferText[0], Bot::kOfferText[1], Bot::kOfferText[2])->text;
    }
};

}  // namespace tests
