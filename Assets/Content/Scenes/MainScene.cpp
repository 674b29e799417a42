#include "Content/Scenes/MainScene.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Production/Carriers.h"
#include "Content/Production/SalePoints.h"
#include "Content/Scenes/PlotAssembly.h"
#include "Content/Sounds/SoundEffects.h"
#include "Content/Theme/Lighting.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Content/UI/AssembleScreens.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/CameraController.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/GameSettings.h"
#include "Main/game/HouseManager.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/game/PlayerHoleIoController.h"
#include "Main/production/Bot.h"
#include "Main/production/BotSpawner.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineManager.h"
#include "Main/production/Sell.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/services/AudioManager.h"
#include "Main/services/IAReviewManager.h"

namespace content {

using namespace engine;

namespace {

/// What starts before the game controller, whose start reads them.
constexpr int kEarly = -1;

struct PlayerParts {
    Ref<Object> character;
    Ref<Inventory> stack;
};

PlayerParts AddPlayer(SceneBuilder& scene, Ref<Sell> sell) {
    const Ref<Object> rig = scene.Add(Templates::Load("Main/Player"));
    const Ref<Object> character = rig->ChildAt(0);
    const Ref<Inventory> stack = character->ChildAt(1)->Add<Inventory>();
    const Ref<Player> player = character->Add<Player>();
    player->inventory = stack;
    player->inventory1 = stack->Owner();
    player->inventory2 = character->ChildAt(2);
    player->inventory3 = character->ChildAt(3);
    player->sell = sell;
    player->FadeText = Templates::Load(PlotAssembly::kMoneyTextPath);
    character->Add<PlayerHoleIoController>();
    return {character, stack};
}

Ref<CameraController> AddCamera(SceneBuilder& scene, Ref<Object> followed) {
    const Vector3 offset{MainScene::kCameraOffset[0], MainScene::kCameraOffset[1], MainScene::kCameraOffset[2]};
    const Ref<Object> rig = scene.Add("Camera rig", followed->Position() + offset);
    rig->SetLocalEulerAngles({MainScene::kCameraPitch, 0, 0});
    const Ref<Camera> camera = rig->AddChild("Main camera")->Add<Camera>();
    Lighting::Apply(*camera);
    const Ref<CameraController> controller = rig->Add<CameraController>();
    controller->followTf = followed;
    controller->WinCam = scene.Add("Finished plot view");
    return controller;
}

}  // namespace

void MainScene::Build(SceneBuilder& scene) {
    Lighting::Apply(Graphics::Current().settings);
    Lighting::AddSun(scene.Add("Light"));
    // Buyers walk through everything, one another included; only the queue's ray looks for them.
    for (int layer = 0; layer < 32; ++layer) Physics::SetLayersCollide(Bot::kLayer, layer, false);

    const Ref<Object> game = scene.Add("Game");
    const Ref<GameController> controller = game->Add<GameController>();
    // The menu's own button starts play, and the pause card's buttons end a pause.
    controller->isStartButton = true;
    controller->isPauseButton = true;
    const Ref<GameSettings> settings = game->Add<GameSettings>();
    settings->PLAYER_InitialSpeed = 7;
    settings->PLAYER_SpeedIncreaseAmount = 0.5f;
    game->Add<SerializedDataManager>();
    game->Add<IAReviewManager>();

    const Ref<Object> sound = scene.Add("Sound");
    const Ref<AudioManager> audio = sound->Add<AudioManager>();
    audio->mainSource = sound->Add<AudioSource>();
    LoadSoundEffects(*audio);

    const Ref<Object> sellPoint = scene.Add(Templates::Load(SalePoints::kSellPath));
    const Ref<Sell> sell = sellPoint->Add<Sell>();
    PlotAssembly::SellPoint(sellPoint);

    const PlayerParts player = AddPlayer(scene, sell);
    const Ref<CameraController> camera = AddCamera(scene, player.character);

    const Ref<LevelSpawner> ls = scene.Add("Level spawner")->Add<LevelSpawner>();
    ls->mainGround = PlotAssembly::Ground(scene.Add("Plot"));
    ls->houseManager = ls->mainGround->ChildAt(3)->Add<HouseManager>();
    ls->houseManager->housePf = Templates::Load("Main/House");
    ls->MachineParent = scene.Add("Machines");
    const Ref<Object> pads = scene.Add("Machine pads");
    PlotAssembly::MachinePads(pads);
    ls->machineManager = pads->Add<MachineManager>();
    for (Color color : {palette::kBrick, palette::kBrickLight, palette::kRoofRed, palette::kWood, palette::kConcrete})
        ls->materials.push_back(Materials::Of(color));
    ls->Sell = sellPoint;
    // The level flow shows the shop and the station once the plot's machines are bought.
    ls->Shop = scene.Add("Carrier shop");
    Carriers::Shop(ls->Shop);
    ls->Shop->SetActive(false);
    ls->RVCarrier = scene.Add("Carrier station");
    Carriers::Station(ls->RVCarrier);
    ls->RVCarrier->SetActive(false);
    ls->RVTruckMaker = scene.Add("Supply truck spot");
    ls->RVTruckPref = Templates::Load(Carriers::kTruckPath);
    ls->Cube = scene.Add("Sale spot");
    ls->BotFollowCube = scene.Add("Buyers' spot");
    ls->BotTarget = scene.Add("Buyers' goal");
    ls->Bots = Templates::Load(SalePoints::kBuyersPath);

    PlotAssembly::Environment(scene.Add(Templates::Load("Main/Environment")));

    const Ref<BotSpawner> bots = scene.Add("Characters")->Add<BotSpawner>();
    bots->characters.push_back(player.character->Get<Player>());

    AddScreens(scene);

    scene.SetRank(audio, kEarly);
    scene.SetRank(camera, kEarly);
    scene.SetRank(player.stack, kEarly);
    scene.SetRank(sell, kEarly);
}

}  // namespace content
