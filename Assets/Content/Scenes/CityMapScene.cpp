#include "Content/Scenes/CityMapScene.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Content/Effects/Effects.h"
#include "Content/Figures/Figure.h"
#include "Content/Figures/FigureAnimations.h"
#include "Content/Houses/HouseModels.h"
#include "Content/Houses/Shops.h"
#include "Content/Parts/Shapes.h"
#include "Content/Plot/Buildings.h"
#include "Content/Plot/Environment.h"
#include "Content/Scenes/MapFraming.h"
#include "Content/Theme/Palette.h"
#include "Content/UI/Glyphs.h"
#include "Content/UI/HudScreen.h"
#include "Content/UI/Palette.h"
#include "Content/UI/Theme.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Navigation/NavMeshPiece.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/production/MetaHouseManager.h"
#include "Main/production/MetaMapBot.h"
#include "Main/production/MetaMapBotManager.h"
#include "Main/production/NewMeta.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/RVButton.h"

namespace content {

using namespace engine;

namespace {

/// The camera looks down this steeply, from this far, so that an orthographic view of `kZoomFrom` shows the town.
constexpr float kPitch = 30;
constexpr float kCameraDistance = 90;
constexpr float kPanelScale = 0.019f;
constexpr float kFigureScale = 1.3f;
constexpr float kShopScale = 0.85f;
constexpr float kTreeScale = 1.2f;

/// The town is two columns of five lots either side of one avenue, each row fronting onto a cross street: narrow
/// enough for the narrowest window, and short enough that all of it stands between the counters and the back button.
constexpr float kLotWidth = 9.5f, kLotDepth = 7.6f;
constexpr float kAvenue = 3.5f, kCrossStreet = 2.8f;
constexpr float kRowStep = kLotDepth + kCrossStreet;
constexpr float kColumn = (kAvenue + kLotWidth) / 2;
constexpr int kRows = CityMapScene::kShopSlots / 2;
constexpr float kRowZ(int row) { return (row - (kRows - 1) / 2.0f) * kRowStep; }
/// What the camera looks at, from the town's middle: a little behind it, as the counters at the top take more of
/// the screen than the back button at the bottom.
constexpr Vector3 kLookAt{0, 0, 4.5f};

struct Street {
    float x, z, width, depth;
};

/// The avenue from bottom to top and the cross streets in front of each row and behind the last.
constexpr Street kStreets[] = {
    {0, 0, kAvenue, 170},
    {0, kRowZ(0) - kRowStep / 2, 80, kCrossStreet},
    {0, kRowZ(1) - kRowStep / 2, 80, kCrossStreet},
    {0, kRowZ(2) - kRowStep / 2, 80, kCrossStreet},
    {0, kRowZ(3) - kRowStep / 2, 80, kCrossStreet},
    {0, kRowZ(4) - kRowStep / 2, 80, kCrossStreet},
    {0, kRowZ(4) + kRowStep / 2, 80, kCrossStreet},
};

/// The slots' places, in shop order: the three shops first, zigzagging up the middle rows, so that no panel rises
/// over another shop and the top row, under the counters, is all locked lots.
constexpr Vector3 kSlots[CityMapScene::kShopSlots] = {
    {-kColumn, 0, kRowZ(1)}, {kColumn, 0, kRowZ(2)}, {-kColumn, 0, kRowZ(3)}, {-kColumn, 0, kRowZ(0)},
    {kColumn, 0, kRowZ(0)},  {kColumn, 0, kRowZ(1)}, {-kColumn, 0, kRowZ(2)}, {kColumn, 0, kRowZ(3)},
    {-kColumn, 0, kRowZ(4)}, {kColumn, 0, kRowZ(4)},
};

constexpr const char* kShopNames[CityMapScene::kShops] = {"BURGERS", "MALL", "COFFEE"};

/// Where citizens appear and rest: along the avenue and at the ends of the cross streets.
constexpr float kStreetEnd = kColumn + kLotWidth / 2 + 2;
constexpr Vector3 kSpawnSpots[] = {
    {0, 0, kRowZ(0)},
    {0, 0, kRowZ(2)},
    {0, 0, kRowZ(4)},
    {-kStreetEnd, 0, kRowZ(1) - kRowStep / 2},
    {kStreetEnd, 0, kRowZ(2) - kRowStep / 2},
    {-kStreetEnd, 0, kRowZ(3) - kRowStep / 2},
    {kStreetEnd, 0, kRowZ(0) - kRowStep / 2},
    {kStreetEnd, 0, kRowZ(4) - kRowStep / 2},
};

/// The citizens' looks: shirt, trousers, sleeves. The last is never drawn, as the looks' last child is left out.
struct Outfit {
    Color shirt, trousers;
    Figure::Hat hat;
    Color hatColor, hair;
};
constexpr Color kBrown = Color::FromHex(0x6b4a32), kDark = Color::FromHex(0x2f2622), kFair = Color::FromHex(0xe0b45a);
constexpr Outfit kOutfits[] = {
    {palette::kShirtBlue, palette::kTrousers, Figure::Hat::Cap, palette::kRoofRed, kBrown},
    {palette::kShirtPink, palette::kWoodDark, Figure::Hat::Straw, palette::kShirtPink, kFair},
    {palette::kShirtOrange, palette::kTrousers, Figure::Hat::Beanie, palette::kShirtGreen, kDark},
    {palette::kShirtGreen, palette::kWoodDark, Figure::Hat::Bare, palette::kShirtGreen, kFair},
    {palette::kWhiteTrim, palette::kShirtBlue, Figure::Hat::Cap, palette::kShirtBlue, kDark},
    {palette::kRoofRed, palette::kTrousers, Figure::Hat::Beanie, palette::kHelmet, kBrown},
    {palette::kInk, palette::kInk, Figure::Hat::Straw, palette::kRoofRed, kBrown},
};

const NavMeshDataPtr& StreetWalk() {
    static const NavMeshDataPtr walk = [] {
        std::vector<MeshPtr> meshes;
        std::vector<NavMeshSource> sources;
        meshes.reserve(std::size(kStreets));
        sources.reserve(std::size(kStreets));
        for (const Street& street : kStreets)
            meshes.push_back(Shapes::Sized(Shapes::Tile(), {street.width, 1, street.depth}, {street.x, 0, street.z}));
        for (const MeshPtr& mesh : meshes) sources.push_back({.mesh = mesh.get()});
        return NavMeshData::Bake(sources, {.agentRadius = 0.3f, .cellSize = 0.25f});
    }();
    return walk;
}

void Citizen(Ref<Object> root) {
    const Ref<NavMeshAgent> agent = root->Add<NavMeshAgent>();
    agent->speed = 2.6f;
    agent->acceleration = 12;
    agent->angularSpeed = 360;
    agent->radius = 0.35f;
    const Ref<MetaMapBot> bot = root->Add<MetaMapBot>();
    bot->agent = agent;
    bot->cosmeticsParent = root->AddChild("Looks");
    // Somewhat larger than life, so that they read from the map's height.
    bot->cosmeticsParent->SetLocalScale({kFigureScale, kFigureScale, kFigureScale});
    int index = 0;
    for (const Outfit& outfit : kOutfits) {
        const Ref<Object> look = Figure::Build(bot->cosmeticsParent, "Look" + std::to_string(index++),
                                               {.shirt = outfit.shirt,
                                                .trousers = outfit.trousers,
                                                .hat = outfit.hat,
                                                .hatColor = outfit.hatColor,
                                                .hair = outfit.hair},
                                               FigureAnimations::Citizen());
        look->SetActive(false);
    }
}

/// A gold coin that rises and spins over the shop it was earned at.
void CoinUp(Ref<Object> root) {
    const Ref<Object> coin = root->AddChild("Coin");
    Shapes::Add(coin, "Disc", Shapes::Column(), palette::kHelmet, {}, {2.4f, 0.3f, 2.4f}, {90, 0, 0});
    Shapes::Add(coin, "Mark", Shapes::Cube(), palette::kWoodDark, {0, 0, -0.16f}, {0.36f, 1.4f, 0.06f});
    Effects::CoinBurst(root, {}, 4);
    auto clip = std::make_shared<AnimationClip>("Rise", 1.6f, false);
    clip->Move("Coin", {{0, {0, 0, 0}}, {0.4f, {0, 1.6f, 0}}, {1.6f, {0, 3.2f, 0}}})
        .Rotate("Coin", {{0, {0, 0, 0}}, {1.6f, {0, 720, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Rise", clip);
    root->Add<Animator>(controller);
}

void Streets(Ref<Object> town) {
    const Ref<Object> streets = town->AddChild("Streets");
    for (const Street& street : kStreets) {
        Shapes::Add(streets, "Road", Shapes::Tile(), palette::kRoad, {street.x, 0.02f, street.z},
                    {street.width, 1, street.depth});
        // A dashed middle line along the street's length.
        const bool alongZ = street.depth > street.width;
        const float length = alongZ ? street.depth : street.width;
        for (float at = -length / 2 + 2; at < length / 2 - 1; at += 4) {
            const Vector3 centre =
                alongZ ? Vector3{street.x, 0.03f, street.z + at} : Vector3{street.x + at, 0.03f, street.z};
            Shapes::Add(streets, "Line", Shapes::Tile(), palette::kRoadLine, centre,
                        alongZ ? Vector3{0.18f, 1, 1.6f} : Vector3{1.6f, 1, 0.18f});
        }
    }
    streets->Add<NavMeshPiece>()->data = StreetWalk();
}

void Plant(Ref<Object> tree, Ref<Object> parent, Vector3 at) {
    const Ref<Object> copy = Copy(tree, parent);
    copy->SetLocalPosition(at);
    copy->SetLocalScale({kTreeScale, kTreeScale, kTreeScale});
}

void Trees(Ref<Object> town) {
    const Ref<Object> trees = town->AddChild("Trees");
    const Ref<Object> tree = Templates::Load(Environment::kTreePath);
    // Beside each row, where the cross streets leave the town.
    for (int row = 0; row < kRows; ++row)
        for (const float side : {-1.0f, 1.0f}) {
            Plant(tree, trees, {side * (kStreetEnd + 0.8f), 0, kRowZ(row) - 1.5f});
            // Between the houses beside the rows.
            if (row % 2 == 1) Plant(tree, trees, {side * (kStreetEnd + 6), 0, kRowZ(row) + 1});
        }
    // A park's edge in front of the town, low enough to leave the first row in sight.
    for (float x = -21; x <= 21; x += 6) Plant(tree, trees, {x + 1.5f, 0, kRowZ(0) - kRowStep / 2 - 3.5f});
}

/// The town's own houses around the lots: a row behind the last street, either side of the avenue, and one beside
/// every other row beyond the trees, their fronts to the camera.
void Houses(Ref<Object> town) {
    const Ref<Object> houses = town->AddChild("Houses");
    // The low ones only: a tower would rise behind the counters.
    std::vector<const Buildings::Design*> designs;
    for (const Buildings::Design& design : Buildings::Town())
        if (design.height < 8) designs.push_back(&design);
    std::size_t next = 0;
    const auto build = [&](Vector3 at) {
        const Buildings::Design& design = *designs[next++ % designs.size()];
        Buildings::Model(design).Place(houses, design.path, at);
    };
    const float behind = kRowZ(kRows - 1) + kRowStep / 2 + kCrossStreet / 2 + 4.5f;
    for (const float x : {-19.5f, -12.0f, -5.5f, 5.5f, 12.0f, 19.5f}) build({x, 0, behind});
    for (int row = 0; row < kRows; row += 2)
        for (const float side : {-1.0f, 1.0f}) build({side * (kStreetEnd + 7.5f), 0, kRowZ(row)});
}

/// A fenced lot, with a lock over it while no shop stands there.
void Lot(Ref<Object> slot, bool locked) {
    const Ref<Object> lot = slot->AddChild("Lot");
    Shapes::Add(lot, "Ground", Shapes::Tile(), locked ? palette::kGrassDark : palette::kSoil, {0, 0.01f, 0},
                {kLotWidth, 1, kLotDepth});
    for (const float x : {-kLotWidth / 2, kLotWidth / 2})
        Shapes::Stand(lot, "Fence", palette::kFence, {x, 0, 0}, {0.15f, 0.7f, kLotDepth});
    Shapes::Stand(lot, "Fence", palette::kFence, {0, 0, kLotDepth / 2}, {kLotWidth, 0.7f, 0.15f});
    if (!locked) return;
    for (const Vector3 at : {Vector3{-3.2f, 0, 0.8f}, Vector3{3.4f, 0, -1.8f}})
        Plant(Templates::Load(Environment::kTreePath), lot, at);
    // High on its post and not too large, so that the ready arrow of the shop in front stays clear of it.
    const Ref<Object> sign = Theme::WorldCanvas(lot, "Sign", {170, 170}, {0, 1.85f, 0}, kPanelScale);
    sign->SetLocalEulerAngles({kPitch, 0, 0});
    Theme::Raised(Theme::Fill(sign, "Back")->Owner(), Palette::kGrey, Palette::kGreyShade, 10, 50)->raycastTarget =
        false;
    Theme::Icon(Theme::Fill(sign, "Lock", 25)->Owner(), Glyphs::kLock, 110);
}

/// The ready marker: a short yellow arrow bobbing just over the build button, below the lock of the lot behind.
void ReadyMarker(Ref<Object> slot) {
    const Ref<Object> marker = slot->AddChild("Ready", {0, 5.5f, -0.2f});
    marker->SetLocalScale({0.5f, 0.5f, 0.5f});
    const Ref<Object> arrow = marker->AddChild("Arrow");
    Shapes::Add(arrow, "Head", Shapes::Cone(), palette::kHelmet, {0, 0, 0}, {3.2f, 2.6f, 3.2f}, {180, 0, 0});
    Shapes::Add(arrow, "Shaft", Shapes::Block(), palette::kHelmet, {0, 1.5f, 0}, {1.3f, 0.8f, 1.3f});
    auto clip = std::make_shared<AnimationClip>("Bob", 1.0f, true);
    clip->Move("Arrow", {{0, {0, 0, 0}}, {0.5f, {0, 0.8f, 0}}, {1, {0, 0, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Bob", clip);
    marker->Add<Animator>(controller);
    marker->SetActive(false);
}

/// The panel over a shop: the hammer panel (backing, bar, bar fill, hammer, "spent/cost", name, a tap sign and the
/// first shop's hint) and, in its place once enough hammers are in, the build button.
void ShopPanel(Ref<Object> slot, int shop, Ref<MetaHouseManager> manager) {
    const Ref<Object> panel = slot->AddChild("Panel", {0, 3.6f, -1});
    const Ref<Object> hammers = Theme::WorldCanvas(panel, "Hammers", {520, 250}, {}, kPanelScale);
    hammers->SetLocalEulerAngles({kPitch, 0, 0});
    const Ref<Object> backing = Theme::Fill(hammers, "Spend")->Owner();
    const Ref<Image> back = Theme::Raised(backing, Palette::kCream, Palette::kCreamShade, 10, 44);
    const Ref<Button> spend = backing->Add<Button>();
    spend->targetGraphic = back;
    const int k = shop + 1;
    spend->onClick.Add(Ref<Entity>(manager), [manager, k] { manager->onClick(k); });
    // The bar, its fill and the count share one rectangle, tall enough for a count that reads from the map's height.
    constexpr Vector2 kBarAt{40, 34}, kBar{340, 76};
    const Ref<Object> bar = Theme::Pin(hammers, "Bar", {0.5f, 0}, kBarAt, kBar)->Owner();
    Theme::Rounded(bar, Palette::kGreyShade, kBar.y / 2)->raycastTarget = false;
    const Ref<Object> fillObject = Theme::Pin(hammers, "Fill", {0.5f, 0}, kBarAt, kBar)->Owner();
    const Ref<Image> fill = Theme::Rounded(fillObject, Palette::kOrange, kBar.y / 2);
    fill->type = Image::Type::Filled;
    fill->fillAmount = 0;
    fill->raycastTarget = false;
    const Ref<Object> icon = Theme::Pin(hammers, "Hammer", {0, 0}, {30, 20}, {110, 110})->Owner();
    Theme::Icon(icon, Glyphs::kHammer, 80, Palette::kOrange)->raycastTarget = false;
    const Ref<Object> progress = Theme::Pin(hammers, "Progress", {0.5f, 0}, kBarAt, kBar)->Owner();
    Theme::Label(progress, "0/" + std::to_string(manager->hammerCost), 58)->raycastTarget = false;
    const Ref<Object> title = Theme::Pin(hammers, "Title", {0.5f, 1}, {0, -24}, {460, 90})->Owner();
    Theme::Label(title, kShopNames[shop], 60, TextAnchor::MiddleCenter, Palette::kInk)->raycastTarget = false;
    const Ref<Object> tap = Theme::Pin(hammers, "Tap", {1, 1}, {10, 10}, {80, 80})->Owner();
    Theme::Raised(tap, Palette::kGreen, Palette::kGreenShade, 5, 40)->raycastTarget = false;
    Theme::Icon(Theme::Fill(tap, "Icon", 10)->Owner(), Glyphs::kHand, 46)->raycastTarget = false;
    // Under the panel, over the shop's own lot: above it, the hint would cover the lock of the lot behind.
    const Ref<Object> hint = Theme::Pin(hammers, "Hint", {0.5f, 0}, {0, -90}, {560, 80})->Owner();
    Theme::Raised(hint, Palette::kInk.WithAlpha(0.8f), Palette::kInk, 4, 36)->raycastTarget = false;
    Theme::Label(Theme::Fill(hint, "Text", 8)->Owner(), "TAP TO SPEND HAMMERS", 38)->raycastTarget = false;
    hint->SetActive(false);

    const Ref<Object> build = Theme::WorldCanvas(panel, "Build", {420, 150}, {}, kPanelScale);
    build->SetLocalEulerAngles({kPitch, 0, 0});
    const Theme::ButtonParts button =
        Theme::Button(build, "Build", {0.5f, 0.5f}, {0, 0}, {420, 150}, Theme::Tone::Green, "BUILD", Glyphs::kHammer);
    button.button->onClick.Add(Ref<Entity>(manager), [manager, k] { manager->Build(k); });
    build->SetActive(false);
    // The build button breathes, so that a shop ready to build stands out among the panels still collecting.
    auto clip = std::make_shared<AnimationClip>("Breathe", 1.2f, true);
    const Vector3 rest{kPanelScale, kPanelScale, kPanelScale};
    clip->Scale("Build", {{0, rest}, {0.6f, rest * 1.08f}, {1.2f, rest}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Breathe", clip);
    panel->Add<Animator>(controller);
}

void Shop(Ref<Object> slots, int shop, Ref<Camera> camera, Ref<Object> offer) {
    const Ref<Object> slot = slots->AddChild(kShopNames[shop], kSlots[shop]);
    const Ref<MetaHouseManager> manager = slot->Add<MetaHouseManager>();
    manager->hammerCost = CityMapScene::kHammerCosts[shop];
    manager->camTf = camera;
    manager->RVButtonTf = offer;
    manager->coinUpPf = Templates::Load(CityMapScene::kCoinUpPath);
    ShopPanel(slot, shop, manager);
    const Ref<Object> built = Shops::Finished(slot, shop);
    built->SetLocalPosition({0, 0.05f, 0.3f});
    // A built shop stands in a paved yard, not on the bare soil of the lot.
    Shapes::Add(built, "Yard", Shapes::Tile(), palette::kPavement, {0, -0.02f, -0.3f},
                {kLotWidth - 0.4f, 1, kLotDepth - 0.4f});
    // Within what pops in, which ends at scale 1.
    const Ref<Object> house = built->ChildAt(0);
    house->SetLocalScale({kShopScale, kShopScale, kShopScale});
    house->SetLocalPosition(house->LocalPosition() * kShopScale);
    built->SetActive(false);
    Lot(slot, false);
    ReadyMarker(slot);
    manager->visitSpotTf = slot->AddChild("Visit", {0, 0, -kRowStep / 2});
}

Ref<Object> HammerOffer(SceneBuilder& scene) {
    const Ref<Object> canvas = Theme::ScreenCanvas(scene.Add("Map offers"), "Canvas", 1);
    // Beside the back button, below the town.
    const Theme::ButtonParts offer = Theme::Button(canvas, "HammerOffer", {1, 0}, {-36, 260}, {220, 150},
                                                   Theme::Tone::Orange, "+2", Glyphs::kHammer);
    const Ref<Object> badge = Theme::Pin(offer.root, "Video", {1, 1}, {14, 14}, {64, 64})->Owner();
    Theme::Raised(badge, kWhite, Palette::kGreyShade, 4, 32)->raycastTarget = false;
    Theme::Icon(badge, Glyphs::kVideo, 32, Palette::kRed)->outlineWidth = 0;
    const Ref<RVButton> video = offer.root->Add<RVButton>();
    video->type = RVButtonType::Get_Hammers;
    offer.button->onClick.Add(video, &RVButton::Click);
    return offer.root;
}

}  // namespace

void CityMapScene::RegisterTemplates() {
    Templates::Register(kCitizenPath, Citizen);
    Templates::Register(kCoinUpPath, CoinUp);
}

void CityMapScene::Build(SceneBuilder& scene) {
    const Ref<Object> town = scene.Add("Town", kOrigin);
    Shapes::Add(town, "Grass", Shapes::Block(), palette::kGrass, {0, -0.3f, 0}, {120, 0.6f, 200});
    Streets(town);
    Trees(town);
    Houses(town);

    const float pitch = kPitch * std::numbers::pi_v<float> / 180;
    const Ref<Object> eye =
        scene.Add("Map camera", kOrigin + kLookAt +
                                    Vector3{0, kCameraDistance * std::sin(pitch), -kCameraDistance * std::cos(pitch)});
    eye->tag = "MainCamera";
    eye->SetLocalEulerAngles({kPitch, 0, 0});
    const Ref<Camera> camera = eye->Add<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = MetaHouseManager::kZoomFrom;
    camera->farClipPlane = 250;
    camera->backgroundColor = palette::kSky;

    const Ref<Object> offer = HammerOffer(scene);
    const Ref<Object> slots = town->AddChild("Shops");
    slots->AddChild("Square");
    for (int shop = 0; shop < kShops; ++shop) Shop(slots, shop, camera, offer);
    for (int slot = kShops; slot < kShopSlots; ++slot)
        Lot(slots->AddChild("Lot " + std::to_string(slot + 1), kSlots[slot]), true);

    const Ref<MapFraming> framing = eye->Add<MapFraming>();
    framing->town = slots;
    framing->controls.push_back(offer->Parent());
    if (const Ref<CanvasController> screens = A::CC()) framing->controls.push_back(screens->hud);

    const Ref<Object> people = scene.Add("Citizens", kOrigin);
    people->AddChild("Crowd");
    const Ref<MetaMapBotManager> citizens = people->Add<MetaMapBotManager>();
    citizens->prefab = Templates::Load(kCitizenPath);
    for (const Vector3& spot : kSpawnSpots) citizens->spawnSpots.push_back(people->AddChild("Spot", spot));
}

Ref<NewMeta> CityMapScene::AddPlayControls(const HudScreen& hud) {
    const Ref<Object> controls = Theme::Fill(hud.root, "City map")->Owner();
    const Ref<NewMeta> meta = controls->Add<NewMeta>();
    // In the place of the HUD's own map button, which the controls' first replaces.
    const Theme::ButtonParts open =
        Theme::Button(controls, "CityMap", {1, 1}, {-36, -480}, {150, 150}, Theme::Tone::Green, "", Glyphs::kMap);
    open.button->onClick.Add(meta, &NewMeta::LoadScene);
    hud.cityMap.root->SetActive(false);
    const Theme::ButtonParts back =
        Theme::Button(controls, "Back", {0.5f, 0}, {0, 260}, {420, 150}, Theme::Tone::Blue, "BACK", Glyphs::kHome);
    back.button->onClick.Add(Ref<Entity>(meta), [meta] { meta->LoadScene1(0); });
    back.root->SetActive(false);
    const Theme::ButtonParts next = Theme::Button(controls, "Continue", {0.5f, 0}, {0, 260}, {480, 150},
                                                  Theme::Tone::Green, "CONTINUE", Glyphs::kArrowRight);
    next.button->onClick.Add(Ref<Entity>(meta), [meta] { meta->LoadScene1(NewMeta::kFreshPlot); });
    next.root->SetActive(false);
    return meta;
}

}  // namespace content
