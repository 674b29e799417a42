#pragma once

#include <string>
#include <vector>

#include "../PlotFixture.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/Inventory.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineManager.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionGameObject.h"

namespace tests {

/// A machine as a pad places it: the machine group with its body, input parts, piece container and output grid.
template <class T>
struct MachineRig {
    Ref<engine::Object> root;
    Ref<engine::Object> group;
    Ref<engine::Object> container;
    Ref<engine::Object> input;
    Ref<BrickLocationData> grid;
    Ref<T> machine;
};

/// The A/B record, the level spawner with its machine manager, and the info lines logged.
class ProductionTest : public GameStateTest {
protected:
    ProductionTest() {
        ab = engine::NewObject("AB")->Add<ABTestManager>();
        ABTestManager::Instance = ab;
        manager = engine::NewObject("Pads")->Add<MachineManager>();
        A::LS()->machineManager = manager;
        piece = engine::NewObject("Piece");
        piece->SetPosition({0, -100, 0});
    }

    /// The body's own object is built inactive, so the caller fills the fields before the machine wakes.
    template <class T>
    MachineRig<T> BuildMachine(MachineType type, int maxCapacity = 40) {
        MachineRig<T> rig;
        rig.root = engine::NewObject(std::string("Machine ") + std::string(NameOf(type)));
        rig.root->SetActive(false);
        rig.group = rig.root->AddChild("Group");
        for (int i = 1; i <= 5; ++i) rig.root->AddChild("Part " + std::to_string(i));
        rig.group->AddChild("Belt");
        const Ref<engine::Object> body = rig.group->AddChild("Body");
        for (int layout = 0; layout < 6; ++layout) {
            const Ref<engine::Object> spawns = body->AddChild("Layout")->AddChild("Spawns");
            for (int lane = 0; lane < 3; ++lane) spawns->AddChild("Spawn", {static_cast<float>(lane), 1, 0});
            Hide(body->ChildAt(layout));
        }
        rig.group->AddChild("Entry")->AddChild("Point");
        rig.input = rig.group->AddChild("Input");
        rig.input->tag = "MachineInventory";
        const Ref<engine::Object> signs = rig.group->AddChild("Signs");
        signs->AddChild("0");
        signs->AddChild("1");
        const Ref<engine::Object> holder = signs->AddChild("2");
        holder->AddChild("Wood sign");
        holder->AddChild("Brick sign")->Add<engine::Image>();
        rig.container = rig.group->AddChild("Container");
        const Ref<engine::Object> gridObject = rig.group->AddChild("Grid", {5, 0, 0});
        for (int cell = 0; cell < 60; ++cell) gridObject->AddChild("Cell");
        rig.grid = gridObject->Add<BrickLocationData>();
        rig.grid->WarningTf = rig.group->AddChild("Full warning");
        rig.machine = body->Add<T>();
        rig.machine->type = type;
        rig.machine->MaxCapacity = maxCapacity;
        rig.machine->materialZoneTf = rig.container;
        rig.machine->locationData = gridObject;
        rig.machine->spawnablePf = piece;
        rig.machine->spawnPos1 = body->AddChild("Spawn 1");
        rig.machine->spawnPos2 = body->AddChild("Spawn 2");
        rig.machine->movingPart1 = body->AddChild("Press 1");
        rig.machine->movingPart2 = body->AddChild("Press 2");
        return rig;
    }

    /// The player with what its start and its payments look for: the animator at child path (0, 0), its carried
    /// stack, the stack it hides and the money text it copies.
    static Ref<Player> AddPlayer() {
        const Ref<engine::Object> body = engine::NewObject("Player");
        body->tag = "Player";
        AddWorkerAnimator(body->AddChild("Model")->AddChild("Figure"));
        const Ref<Player> player = body->Add<Player>();
        player->inventory = body->AddChild("Stack")->Add<Inventory>();
        player->inventory2 = body->AddChild("Hidden stack");
        player->FadeText = engine::NewObject("Money text");
        player->FadeText->AddChild("Canvas")->AddChild("Label")->Add<engine::Text>();
        Hide(player->FadeText);
        return player;
    }

    /// A record's live values.
    static SerializableMachineData& RecordOf(MachineType type) { return *A::SDM()->GetMachineData(type); }

    /// An animator with the worker parameters.
    static Ref<engine::Animator> AddWorkerAnimator(Ref<engine::Object> object) {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddInteger("State").AddFloat("AnimationController");
        return object->Add<engine::Animator>(controller);
    }

    Ref<ABTestManager> ab;
    Ref<MachineManager> manager;
    /// What machines copy.
    Ref<engine::Object> piece;
};

}  // namespace tests
