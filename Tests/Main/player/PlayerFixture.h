#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../PlotFixture.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/HouseManager.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Inventory.h"
#include "Main/production/Sell.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/ABTestManager.h"

namespace tests {

/// An animator with the player's integer parameters and the three boost layers above the base one.
inline std::shared_ptr<engine::AnimatorController> CharacterController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddInteger("State").AddInteger("ABTest");
    for (const char* layer : {"Carry", "Speed", "Stack"}) controller->AddLayer(layer, 0);
    return controller;
}

/// The player as the play scene lays it out: a rig at the origin holding the character, whose child (0, 0) carries
/// the animator and the body, with the two boost effects beside the body; a carried stack; a sell point; a money
/// text template. The game controller that the player's sounds reach starts on the first step and lays out a plot of
/// one wood house around that sell point.
class PlayerTest : public GameStateTest {
protected:
    PlayerTest() {
        ABTestManager::Instance = engine::NewObject("A/B")->Add<ABTestManager>();
        // The player's sounds reach the game controller, whose start would lay out a whole plot: here it is there
        // without starting.
        engine::NewObject("GameController")->Add<GameController>()->SetEnabled(false);
        // The boosts count down on the HUD's offer buttons, each with its timer text.
        const Ref<CanvasController> canvas = engine::NewObject("Canvas")->Add<CanvasController>();
        canvas->RVButtons = engine::NewObject("RVButtons");
        for (int i = 0; i < 5; ++i) canvas->RVButtons->AddChild("Button")->AddChild("Timer")->Add<engine::Text>();
        rig = engine::NewObject("Player Rig");
        character = rig->AddChild("Player");
        character->tag = "Player";
        character->Add<engine::Rigidbody>();
        const Ref<engine::Object> figure = character->AddChild("Model")->AddChild("Figure");
        figure->Add<engine::Animator>(CharacterController());
        figure->AddChild("Body");
        figure->AddChild("Hat holder");
        figure->AddChild("Pose");
        figure->AddChild("Speed effect")->SetActive(false);
        figure->AddChild("Stack effect")->SetActive(false);

        const Ref<engine::Object> stack = character->AddChild("Stack", {0, 1, -0.5f});
        inventory = stack->Add<Inventory>();
        behind = character->AddChild("Behind", {0, 1, -2});

        const Ref<engine::Object> sellPoint = engine::NewObject("Sell");
        sell = AddSellPoint(sellPoint);
        Plot(sellPoint);

        fadeText = engine::NewObject("Money text");
        fadeText->AddChild("Canvas")->AddChild("Label")->Add<engine::Text>();

        player = character->Add<Player>();
        player->inventory = inventory;
        player->inventory2 = character->AddChild("Hidden");
        player->inventory3 = behind;
        player->sell = sell;
        player->FadeText = fadeText;
        host.Step();
        GameController::State = GameState::Playing;
    }

    /// The level spawner's plot: a ground with its cover, one wood house of a single piece and the sell point.
    static void Plot(Ref<engine::Object> sellPoint) {
        RegisterHouse("player/House");
        RegisterHouseModel(
            "House/WoodHouse",
            [](Ref<engine::Object> root) {
                const Ref<engine::Object> group = root->AddChild("Wood");
                group->tag = "Wood";
                group->AddChild("Slot")->SetActive(false);
            },
            [](Ref<engine::Object>) {}, {.hidden = false});
        const Ref<LevelSpawner> ls = A::LS();
        ls->fiveBuildingLevelData = Levels({{HouseType::Wood}});
        ls->mainGround = engine::NewObject("Ground");
        ls->mainGround->AddChild("Cover");
        ls->houseManager = ls->mainGround->AddChild("Houses")->Add<HouseManager>();
        ls->houseManager->housePf = engine::Templates::Load("player/House");
        ls->MachineParent = engine::NewObject("Machines");
        ls->Sell = sellPoint;
    }

    /// A piece tagged with a material, carried on the stack.
    Ref<engine::Object> Carry(std::string tag) {
        const Ref<engine::Object> piece = inventory->Owner()->AddChild(tag);
        piece->tag = std::move(tag);
        return piece;
    }
    /// A trigger area of the given tag.
    static Ref<engine::Collider> Trigger(Ref<engine::Object> parent, std::string tag) {
        const Ref<engine::Object> area = parent ? parent->AddChild(tag) : engine::NewObject(tag);
        area->tag = std::move(tag);
        const Ref<engine::BoxCollider> collider = area->Add<engine::BoxCollider>();
        collider->SetTrigger(true);
        return collider;
    }

    Ref<engine::Object> rig;
    Ref<engine::Object> character;
    Ref<engine::Object> behind;
    Ref<engine::Object> fadeText;
    Ref<Inventory> inventory;
    Ref<Sell> sell;
    Ref<Player> player;
};

}  // namespace tests
