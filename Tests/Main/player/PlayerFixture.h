#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Inventory.h"
#include "Main/production/Sell.h"
#include "Tests/Support/EngineTest.h"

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
/// text template.
class PlayerTest : public EngineTest {
protected:
    PlayerTest() {
        GameController::State = GameState::Playing;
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
        sellPoint->AddChild("Zone")->AddChild("Mark");
        sellPoint->AddChild("Truck bed")->AddChild("Cargo");
        sellPoint->ChildAt(1)->AddChild("Shop point");
        sell = sellPoint->Add<Sell>();
        sell->SellLimit = Sell::kQuota;
        A::LS()->Sell = sellPoint;

        fadeText = engine::NewObject("Money text");
        fadeText->AddChild("Canvas")->AddChild("Label")->Add<engine::Text>();

        player = character->Add<Player>();
        player->inventory = inventory;
        player->inventory2 = character->AddChild("Hidden");
        player->inventory3 = behind;
        player->sell = sell;
        player->FadeText = fadeText;
        host.Step();
    }
    ~PlayerTest() override { GameController::State = GameState::Starting; }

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
