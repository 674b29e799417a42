#include "Content/Production/Carriers.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <string>
#include <vector>

#include "Content/Figures/Characters.h"
#include "Content/Figures/Figure.h"
#include "Content/Figures/FigureAnimations.h"
#include "Content/Parts/Shapes.h"
#include "Content/Production/Marks.h"
#include "Content/Production/Pieces.h"
#include "Content/Production/SalePoints.h"
#include "Content/Theme/Palette.h"
#include "Content/UI/AssembleMaterialCounters.h"
#include "Content/UI/Glyphs.h"
#include "Content/UI/MaterialCounterRow.h"
#include "Content/UI/Theme.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/production/Carrier.h"
#include "Main/production/CarrierShop.h"
#include "Main/production/Inventory.h"
#include "Main/production/RVCarrierButton.h"
#include "Main/production/RVTruck.h"
#include "Main/production/Zone.h"
#include "Main/screens/MachineUpgradeUI.h"
#include "Main/services/RVButton.h"

namespace content {

using namespace engine;

namespace {

/// World units of one canvas unit on the signs over the pads and the station.
constexpr float kPanelScale = 0.01f;
/// The same on the shop's panel, which is tapped: its button comes out a finger tall at the game's camera.
constexpr float kShopPanelScale = 0.016f;
/// The walkway, in the space that `PlotWalkway` names: across the widest plot, and from beyond the front road to
/// well behind the last row of houses.
constexpr float kWalkwayWidth = 50;
constexpr float kWalkwayFront = -30;
constexpr float kWalkwayBack = 50;

constexpr int kTypeCount = static_cast<int>(MachineType::Glass2) + 1;
/// A pack: nine pieces side by side, lying front to back, three layers high.
constexpr int kPackAcross = 9;
constexpr int kPackLayers = 3;
constexpr float kPieceWidth = 0.4f;
constexpr float kPieceLength = 0.8f;

/// A world canvas `size` canvas units, `height` over its parent's origin, facing the camera.
Ref<Object> WorldPanel(Ref<Object> parent, std::string name, Vector2 size, float height, float scale = kPanelScale) {
    return Theme::WorldCanvas(parent, std::move(name), size, {0, height, 0}, scale);
}

/// A round floor pad: the disc, and the top that sinks while stood on, holding its marking.
Ref<Object> FloorPad(Ref<Object> pad, Color rim, float size) {
    Shapes::Add(pad, "Base", Shapes::Column(), palette::kMachineDark, {0, 0.05f, 0}, {size, 0.1f, size});
    const Ref<Object> top = pad->AddChild("Top");
    Shapes::Add(top, "Disc", Shapes::Column(), rim, {0, 0.16f, 0}, {size * 0.82f, 0.12f, size * 0.82f});
    return top;
}

/// A badge over a pad's top, lying flat: a glyph on a coloured disc.
void TopBadge(Ref<Object> top, std::string name, char32_t glyph, Theme::Tone tone, std::string caption) {
    const Ref<Object> badge = top->AddChild(std::move(name), {0, 0.23f, 0});
    badge->SetLocalEulerAngles({90, 0, 0});
    badge->SetLocalScale({kPanelScale, kPanelScale, kPanelScale});
    badge->Add<RectTransform>()->SetSizeDelta({150, 150});
    badge->Add<Canvas>()->mode = Canvas::Mode::World;
    Theme::Rounded(Theme::Pin(badge, "Disc", {0.5f, 0.5f}, {0, 12}, {120, 120})->Owner(), Theme::Face(tone), 60)
        ->raycastTarget = false;
    Theme::Icon(Theme::Pin(badge, "Glyph", {0.5f, 0.5f}, {0, 12}, {120, 120})->Owner(), glyph, 60);
    Theme::Label(Theme::Pin(badge, "Caption", {0.5f, 0}, {0, -20}, {200, 50})->Owner(), std::move(caption), 40);
}

/// One pack of copies of the piece template at `piecePath`: side by side across, lying front to back, in layers.
void Pack(Ref<Object> pack, const std::string& piecePath) {
    const Ref<Object> piece = Templates::Load(piecePath);
    for (int layer = 0; layer < kPackLayers; ++layer) {
        for (int i = 0; i < kPackAcross; ++i) {
            const float x = (static_cast<float>(i) - (kPackAcross - 1) / 2.0f) * kPieceWidth;
            const float y = Pieces::kHeight / 2 + Pieces::kHeight * static_cast<float>(layer);
            Copy(piece, {x, y, -kPieceLength / 2}, Quaternion::Euler(0, 90, 0), pack);
        }
    }
}

}  // namespace

void Carriers::Carrier(Ref<Object> root) {
    root->tag = "Carrier";
    const Ref<BoxCollider> collider = root->Add<BoxCollider>();
    collider->SetTrigger(true);
    collider->SetSize({0.6f, Figure::kHeight, 0.5f});
    collider->SetCenter({0, Figure::kHeight / 2, 0});
    const Ref<Rigidbody> body = root->Add<Rigidbody>();
    body->SetUseGravity(false);
    body->SetKinematic(true);
    const Ref<NavMeshAgent> agent = root->Add<NavMeshAgent>();
    agent->speed = 4.5f;
    agent->acceleration = 20;
    agent->angularSpeed = 540;
    agent->radius = 0.35f;
    const Ref<Object> model = root->AddChild("Model");
    Figure::Build(model, "Figure",
                  {.shirt = palette::kShirtGreen, .trousers = palette::kTrousers, .hat = Figure::Hat::Helmet},
                  FigureAnimations::Walker());
    Characters::CarriedStack(root);
}

void Carriers::SupplyTruck(Ref<Object> root) {
    // The pickup area beside the spot where the truck stops, on its left. Packs are laid from the truck's side
    // outwards: the load's back is towards the truck.
    const Ref<Object> pickup = root->AddChild("Pickup", {-3.1f, 0, -4.7f});
    const Ref<Object> zone = pickup->AddChild("Zone");
    Marks::Trigger(zone, "RVTruck", {5.2f, 3.9f});
    Marks::Area(zone, "Mark", {}, {5.2f, 3.9f}, palette::kPad, palette::kTruck, 0.15f);
    pickup->AddChild("Load", {2.4f, Marks::kLift, 0})->SetLocalEulerAngles({0, 90, 0});
    pickup->SetActive(false);

    const Ref<Object> offer = root->AddChild("Offer", {-1.6f, 0, -1.6f});
    const Ref<SphereCollider> trigger = offer->Add<SphereCollider>();
    trigger->SetTrigger(true);
    trigger->SetRadius(0.8f);
    trigger->SetCenter({0, 0.8f, 0});
    const Ref<Object> pad = offer->AddChild("Pad");
    const Ref<Object> top = FloorPad(pad, palette::kTruck, 1.7f);
    TopBadge(top, "Video", Glyphs::kVideo, Theme::Tone::Red, "TRUCK");
    TopBadge(top, "Free", Glyphs::kTruck, Theme::Tone::Green, "FREE");
    top->ChildAt(2)->SetActive(false);
    // The list's header is its glass backing, which keeps the pale pictograms readable over the ground.
    MaterialCounterRow::Build(offer, 1.4f).backing->SetActive(true);

    const Ref<Object> truck = SalePoints::Truck(root, "Truck", palette::kTruck, palette::kHelmet);
    // The cab leads: the truck drives in towards -x and on the same way.
    truck->SetLocalPosition({2.3f + RVTruck::kDriveDistance, 0, -4.7f});
    truck->SetLocalEulerAngles({0, 180, 0});
    truck->SetActive(false);

    const Ref<Object> packs = root->AddChild("Packs");
    packs->SetActive(false);
    for (int type = 0; type < kTypeCount; ++type) {
        const auto material = static_cast<MachineType>(type);
        Pack(packs->AddChild(std::string(NameOf(material))), Pieces::PathOf(Pieces::Of(material)));
    }
}

const NavMeshDataPtr& Carriers::PlotWalkway() {
    static const NavMeshDataPtr walkway = [] {
        const MeshPtr floor = Shapes::Sized(Shapes::Tile(), {kWalkwayWidth, 1, kWalkwayBack - kWalkwayFront},
                                            {0, 0, (kWalkwayBack + kWalkwayFront) / 2});
        const NavMeshSource source{.mesh = floor.get()};
        return NavMeshData::Bake({&source, 1}, {.agentRadius = 0.3f, .cellSize = 0.25f});
    }();
    return walkway;
}

void Carriers::Shop(Ref<Object> shop) {
    const Ref<Object> kiosk = shop->AddChild("Kiosk");
    Marks::Area(kiosk, "Mark", {}, {3.0f, 2.4f}, palette::kPad, palette::kShirtGreen, 0.15f);
    Shapes::Stand(kiosk, "Counter", palette::kShirtGreen, {0, 0, -0.5f}, {2.6f, 0.9f, 0.8f});
    Shapes::Stand(kiosk, "Top", palette::kWhiteTrim, {0, 0.9f, -0.5f}, {2.8f, 0.08f, 1.0f});
    for (const float x : {-1.25f, 1.25f})
        Shapes::Stand(kiosk, "Post", palette::kWhiteTrim, {x, 0.98f, -0.8f}, {0.12f, 1.2f, 0.12f});
    Shapes::Stand(kiosk, "Awning", palette::kWarning, {0, 2.18f, -0.6f}, {2.9f, 0.14f, 1.3f});

    // Hired carriers step out of the kiosk's door, in front of it.
    const Ref<Object> door = kiosk->AddChild("Door", {0, 0, 1.0f});
    const Ref<Object> panel = WorldPanel(door, "Panel", {300, 240}, 3.6f, kShopPanelScale);
    Theme::Rounded(Theme::Fill(panel, "Back")->Owner(), palette::kWhiteTrim.WithAlpha(0.92f), 40)->raycastTarget =
        false;
    Theme::Label(Theme::Pin(panel, "Title", {0.5f, 1}, {0, -12}, {280, 44})->Owner(), "CARRIERS", 36,
                 TextAnchor::MiddleCenter, palette::kInk);
    Theme::Icon(Theme::Pin(panel, "Figure", {0.5f, 1}, {-40, -60}, {50, 50})->Owner(), Glyphs::kUser, 40,
                palette::kShirtGreen);
    const Ref<Text> count = Theme::Label(Theme::Pin(panel, "Count", {0.5f, 1}, {20, -60}, {70, 50})->Owner(), "0", 44,
                                         TextAnchor::MiddleCenter, palette::kInk);
    const Theme::ButtonParts hire =
        Theme::Button(panel, "Hire", {0.5f, 0}, {0, 14}, {260, 100}, Theme::Tone::Green, "$250", Glyphs::kDollar);
    const Ref<Object> marker = Theme::Pin(hire.root, "Marker", {1, 1}, {-4, -4}, {30, 30})->Owner();
    Theme::Rounded(marker, palette::kHelmet, 15)->raycastTarget = false;
    marker->SetSiblingIndex(MachineUpgradeUI::kMarker[0]);

    const Ref<MachineUpgradeUI> ui = panel->Add<MachineUpgradeUI>();
    ui->WorkerNumberText = count;
    ui->WorkerPriceText = hire.label;
    ui->WorkerButton = hire.button;

    shop->AddChild("Focus", {0, 0, 0});
    const Ref<CarrierShop> hiring = shop->AddChild("Hiring")->AddChild("Carriers")->Add<CarrierShop>();
    hiring->UpgradeUI = ui;
    hiring->CarrierPref = Templates::Load(kCarrierPath);
    hire.button->onClick.Add(hiring, &CarrierShop::HireCarrier);
}

void Carriers::Station(Ref<Object> station) {
    const Ref<Object> carrier = Copy(Templates::Load(kCarrierPath), station);
    carrier->SetLocalEulerAngles({0, -180, 0});
    const Ref<::Carrier> temporary = carrier->Get<::Carrier>();
    temporary->RVCarrier = true;

    const Ref<Object> signs = station->AddChild("Signs");
    const Ref<Object> offer = WorldPanel(signs, "Offer", {220, 90}, 2.4f);
    const Theme::ButtonParts tag =
        Theme::Button(offer, "Tag", {0.5f, 0.5f}, {}, {220, 80}, Theme::Tone::Red, "HELPER", Glyphs::kVideo);
    // The tag greys while no video can be shown; the pad beside it asks for the video.
    const Ref<RVButton> video = tag.root->Add<RVButton>();
    video->type = RVButtonType::BuilderBoost;
    const Ref<Object> countdown = WorldPanel(signs, "Countdown", {220, 90}, 2.4f);
    Theme::Rounded(Theme::Fill(countdown, "Back")->Owner(), palette::kInk.WithAlpha(0.8f), 30)->raycastTarget = false;
    const Ref<Image> fill = Theme::Rounded(Theme::Fill(countdown, "Fill", 10)->Owner(), palette::kSellGreen, 24);
    fill->type = Image::Type::Filled;
    fill->raycastTarget = false;
    Theme::Label(Theme::Fill(countdown, "Time")->Owner(), "5:0", 46);
    countdown->SetActive(false);
    temporary->TimerFill = fill->Owner();

    const Ref<Object> pad = station->AddChild("Pad", {2.3f, 0, 0});
    Marks::Trigger(pad, "CarrierPad", {1.6f, 1.6f});
    const Ref<Object> top = FloorPad(pad, palette::kShirtGreen, 1.6f);
    TopBadge(top, "Video", Glyphs::kVideo, Theme::Tone::Red, "HELPER");
    const Ref<RVCarrierButton> button = pad->Add<RVCarrierButton>();
    button->smallCyl = top;
    button->bigCyl = pad->ChildAt(0);
    button->rvButton = video;
}

void Carriers::Register() {
    Templates::Register(kCarrierPath, Carrier);
    Templates::Register(kTruckPath, SupplyTruck);
}

void Carriers::Assemble() {
    const Ref<Object> carrier = Templates::Load(kCarrierPath);
    const Ref<::Carrier> script = carrier->Add<::Carrier>();
    script->agent = carrier->Get<NavMeshAgent>();
    script->inventory = carrier->ChildAt(Characters::kStack[0])->ChildAt(Characters::kStack[1])->Add<Inventory>();
    script->m_NavMeshData = PlotWalkway();

    const Ref<Object> root = Templates::Load(kTruckPath);
    const Ref<Object> pickup = root->ChildAt(0);
    const Ref<Object> offer = root->ChildAt(1);
    const Ref<Zone> zone = pickup->ChildAt(0)->Add<Zone>();
    zone->materialZone = pickup->ChildAt(1);
    MaterialCounterRow row;
    row.root = offer->ChildAt(1);
    row.backing = row.root->ChildAt(0);
    AssembleMaterialCounters(row);
    const Ref<RVTruck> truck = offer->Add<RVTruck>();
    truck->MovePart = offer->ChildAt(0)->ChildAt(1);
    truck->Truck = root->ChildAt(2);
    truck->PlayerTriggerZone = pickup;
    truck->FreeMaterials = pickup->ChildAt(1);
    truck->RVTruckUI = row.root;
    truck->Materials = root->ChildAt(3)->Children();
    const Ref<RVButton> video = offer->Add<RVButton>();
    video->type = RVButtonType::RVTruck;
    truck->RVbutton = video;
}

}  // namespace content
