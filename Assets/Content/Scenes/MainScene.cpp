#include "Content/Scenes/MainScene.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Effects/Effects.h"
#include "Content/Figures/Characters.h"
#include "Content/Figures/Figure.h"
#include "Content/Figures/Skins.h"
#include "Content/Houses/Painting.h"
#include "Content/Houses/Shops.h"
#include "Content/Plot/Demolition.h"
#include "Content/Production/Carriers.h"
#include "Content/Production/SalePoints.h"
#include "Content/Scenes/CityMapScene.h"
#include "Content/Scenes/PlotAssembly.h"
#include "Content/Sounds/SoundEffects.h"
#include "Content/Theme/Lighting.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Content/UI/AssembleScreens.h"
#include "Content/UI/AssembleSkinShop.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/CameraController.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/GameController.h"
#include "Main/game/GameSettings.h"
#include "Main/game/HouseManager.h"
#include "Main/game/LevelSettings.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/game/PlayerHoleIoController.h"
#include "Main/production/Bot.h"
#include "Main/production/BotSpawner.h"
#include "Main/production/Inventory.h"
#include "Main/production/MachineManager.h"
#include "Main/production/NewMeta.h"
#include "Main/production/Sell.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/CanvasController.h"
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
    const Ref<Inventory> stack =
        character->ChildAt(Characters::kStack[0])->ChildAt(Characters::kStack[1])->Add<Inventory>();
    const Ref<Player> player = character->Add<Player>();
    player->data.isPlayer = true;
    player->inventory = stack;
    player->inventory1 = stack->Owner();
    player->inventory2 = character->ChildAt(2);
    player->inventory3 = character->ChildAt(3);
    player->sell = sell;
    player->FadeText = Templates::Load(PlotAssembly::kMoneyTextPath);
    player->Hats = character->ChildAt(Player::kAnimator[0])->ChildAt(Player::kAnimator[1])->FindChild(Figure::kHats);
    player->CostumeMaterial = Skins::CostumeMaterials();
    character->Add<PlayerHoleIoController>();
    return {character, stack};
}

Ref<CameraController> AddCamera(SceneBuilder& scene, Ref<Object> followed) {
    const Vector3 offset{MainScene::kCameraOffset[0], MainScene::kCameraOffset[1], MainScene::kCameraOffset[2]};
    const Ref<Object> rig = scene.Add("Camera rig", followed->Position() + offset);
    rig->SetLocalEulerAngles({MainScene::kCameraPitch, 0, 0});
    const Ref<Camera> camera = rig->AddChild("Main camera", {MainScene::kCameraShift, 0, 0})->Add<Camera>();
    camera->fieldOfView = MainScene::kCameraFieldOfView;
    Lighting::Apply(*camera);
    const Ref<CameraController> controller = rig->Add<CameraController>();
    controller->followTf = followed;
    controller->WinCam = scene.Add("Finished plot view");
    return controller;
}

/// Where the player and the front buyer meet: the buyers' queue stops at its face, which only their rays see. The
/// buyers' group is set half a unit below it, on the ground.
Ref<Object> SaleSpot(SceneBuilder& scene) {
    const Ref<Object> spot = scene.Add("Cube", {0, 0.5f, 0});
    spot->SetLayer(Bot::kLayer);
    const Ref<BoxCollider> face = spot->Add<BoxCollider>();
    face->SetTrigger(true);
    face->SetSize({1, 2, 1});
    return spot;
}

}  // namespace

void MainScene::Build(SceneBuilder& scene) {
    Lighting::Apply(Graphics::Current().settings);
    Lighting::AddSun(scene.Add("Light"));
    // Buyers walk through everything, one another included; only the queue's ray looks for them.
    for (int layer = 0; layer < 32; ++layer) Physics::SetLayersCollide(Bot::kLayer, layer, false);
    Demolition::SetUpLayers();

    const Ref<Object> game = scene.Add("Game");
    const Ref<GameController> controller = game->Add<GameController>();
    // The menu's own button starts play, and the pause card's buttons end a pause.
    controller->isStartButton = true;
    controller->isPauseButton = true;
    const Ref<GameSettings> settings = AddDataPanel(game);
    settings->PLAYER_InitialSpeed = 7;
    settings->PLAYER_SpeedIncreaseAmount = 0.5f;
    game->Add<SerializedDataManager>();
    game->Add<IAReviewManager>();

    const Ref<Object> sound = scene.Add("Sound");
    const Ref<AudioManager> audio = sound->Add<AudioManager>();
    audio->mainSource = sound->Add<AudioSource>();
    LoadSoundEffects(*audio);

    const Ref<LevelSpawner> ls = scene.Add("Level spawner")->Add<LevelSpawner>();
    // What belongs to one plot stands on its ground, which carries it to the next plot; the copy left behind as
    // scenery keeps only the ground's cover.
    const Ref<Object> ground = PlotAssembly::Ground(scene.Add("Plot"));
    ls->mainGround = ground;
    const Ref<LevelSettings> plot = ground->Get<LevelSettings>();
    ls->houseManager = plot->Houses->Add<HouseManager>();
    ls->houseManager->housePf = Templates::Load("Main/House");
    ls->MachineParent = plot->Machines;
    PlotAssembly::MachinePads(plot->Machines);
    ls->machineManager = plot->Machines->Add<MachineManager>();
    for (Color color : {palette::kBrick, palette::kBrickLight, palette::kRoofRed, palette::kWood, palette::kConcrete}) {
        ls->materials.push_back(Materials::Masonry(color));
        ls->paintableTextures.push_back(Painting::Texture(color));
    }
    ls->paintableMat02 = Painting::FrontMaterial();
    ls->landingDust = Effects::LandingDust(ls->Owner(), {});
    ls->MetaLevelColor = Shops::MaterialColors();

    const Ref<Object> sellPoint = Copy(Templates::Load(SalePoints::kSellPath), ground);
    const Ref<Sell> sell = sellPoint->Add<Sell>();
    PlotAssembly::SellPoint(sellPoint);
    ls->Sell = sellPoint;
    ls->DestroyAbleBuilding = Templates::Load(Demolition::kSitePath);
    // The level flow shows the shop and the station once the plot's machines are bought.
    ls->Shop = ground->AddChild("Carrier shop");
    Carriers::Shop(ls->Shop);
    ls->Shop->SetActive(false);
    ls->RVCarrier = ground->AddChild("Carrier station");
    Carriers::Station(ls->RVCarrier);
    ls->RVCarrier->SetActive(false);
    ls->RVTruckMaker = ground->AddChild("Supply truck spot");
    ls->RVTruckPref = Templates::Load(Carriers::kTruckPath);

    const PlayerParts player = AddPlayer(scene, sell);
    const Ref<CameraController> camera = AddCamera(scene, player.character);

    ls->Cube = SaleSpot(scene);
    ls->BotFollowCube = scene.Add("Buyers' spot");
    ls->BotTarget = scene.Add("Buyers' goal");
    ls->Bots = Templates::Load(SalePoints::kBuyersPath);

    PlotAssembly::Environment(scene.Add(Templates::Load("Main/Environment")));

    const Ref<BotSpawner> bots = scene.Add("Characters")->Add<BotSpawner>();
    bots->characters.emplace_back(player.character->Get<Player>());

    const ScreenSet screens = AddScreens(scene);
    AddAdverts(scene, screens);
    AddSkinShop(scene, screens.hud.drawers);
    ls->meta = CityMapScene::AddPlayControls(screens.hud);
    screens.root->Get<CanvasController>()->metaBtnGo = ls->meta->Owner()->ChildAt(NewMeta::kOpenControl);

    // The saved shop level is settled before anything reads what it shares with the plot.
    scene.SetRank(ls->meta, kEarly - 1);
    scene.SetRank(audio, kEarly);
    scene.SetRank(camera, kEarly);
    scene.SetRank(player.stack, kEarly);
    scene.SetRank(sell, kEarly);
}

}  // namespace content
