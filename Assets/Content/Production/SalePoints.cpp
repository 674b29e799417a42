#include "Content/Production/SalePoints.h"

#include <cmath>
#include <string>

#include "Content/Parts/Shapes.h"
#include "Content/Production/Marks.h"
#include "Content/Production/Pieces.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/TextMesh.h"
#include "Main/Enum.h"

namespace content {

using namespace engine;

namespace {

constexpr float kPadSize = 3.0f;
constexpr float kWheel = 0.7f;

/// 3D text lying on the ground, read from the camera's side.
Ref<TextMesh> GroundText(Ref<Object> parent, std::string name, Vector3 at, std::string text, float size, Color color) {
    const Ref<Object> object = parent->AddChild(std::move(name), at);
    object->SetLocalEulerAngles({90, 0, 0});
    const Ref<TextMesh> label = object->Add<TextMesh>();
    label->text = std::move(text);
    label->size = size;
    label->color = color;
    return label;
}

/// A coin standing on edge: the sell point's sign.
void Coin(Ref<Object> parent, Vector3 base) {
    const Ref<Object> coin = parent->AddChild("Coin", base);
    Shapes::Add(coin, "Face", Shapes::Column(), palette::kHelmet, {0, 0.06f, 0}, {1.1f, 0.1f, 1.1f});
    Shapes::Add(coin, "Rim", Shapes::Column(), palette::kMachineBody, {0, 0.115f, 0}, {0.8f, 0.02f, 0.8f});
    GroundText(coin, "Mark", {0, 0.13f, 0}, "$", 0.6f, palette::kWoodDark);
}

Ref<RectTransform> Rect(Ref<Object> object, Vector2 size, Vector2 at = {}) {
    const Ref<RectTransform> rect = object->Add<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    return rect;
}

Ref<Object> Panel(Ref<Object> parent, std::string name, Vector2 size, Vector2 at, Color color) {
    const Ref<Object> panel = parent->AddChild(std::move(name));
    Rect(panel, size, at);
    panel->Add<Image>()->color = color;
    return panel;
}

Ref<Text> Label(Ref<Object> parent, std::string name, Vector2 size, Vector2 at, std::string text, float fontSize,
                Color color) {
    const Ref<Object> object = parent->AddChild(std::move(name));
    Rect(object, size, at);
    const Ref<Text> label = object->Add<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAnchor::MiddleCenter;
    return label;
}

Ref<Object> PanelButton(Ref<Object> parent, std::string name, Vector2 at, Vector2 size, Color color, std::string text) {
    const Ref<Object> button = Panel(parent, std::move(name), size, at, color);
    button->Add<Button>();
    Label(button, "Text", size, {}, std::move(text), size.y / 2, palette::kWhiteTrim);
    return button;
}

/// The speech bubble over a buyer's head: the offer, and what the player can answer. Laid out in canvas units of
/// a hundredth of a unit and a little more, which keeps the letters crisp and readable from the camera, and turned
/// back square to the camera from the buyer's heading `yaw`.
void OfferPanel(Ref<Object> panel, float yaw, bool last) {
    constexpr Vector2 kBubble{330, 160};
    constexpr Vector2 kButton{140, 60};
    panel->SetLocalScale({0.012f, 0.012f, 0.012f});
    panel->SetLocalEulerAngles({SalePoints::kViewPitch, -yaw, 0});
    // The bubble rises from the panel's place over the head; a canvas's own rectangle places it.
    const Vector3 place = panel->LocalPosition();
    const Ref<RectTransform> rect = Rect(panel, kBubble, {place.x, place.y});
    rect->SetPivot({0.5f, 0});
    // The offer is what the player must answer: it draws, and takes taps, over the machines' panels in front of it.
    const Ref<Canvas> canvas = panel->Add<Canvas>();
    canvas->mode = Canvas::Mode::World;
    canvas->sortOrder = SalePoints::kOfferOrder;
    Panel(panel, "Bubble", kBubble, {}, palette::kWhiteTrim);
    const Ref<Object> card = panel->AddChild("Card");
    Rect(card, kBubble);
    Label(card, "Offer", {320, 64}, {0, 40}, "$0", 46, palette::kSellGreen);
    PanelButton(card, "Accept", {78, -34}, kButton, palette::kSellGreen, "SELL");
    // The last buyer has no one behind it: its offer can only be taken.
    PanelButton(card, "Decline", {-78, -34}, kButton, palette::kWarning, "NO")->SetActive(!last);
    // The best offer, when the last buyer makes one, stands where the refusal would.
    const Ref<Object> best = Panel(card, "BestOffer", kButton, {-78, -34}, palette::kMachineBody);
    best->Add<Button>();
    Panel(best, "Shine", {130, 6}, {0, 24}, palette::kHelmet);
    Panel(best, "Video", {26, 22}, {-48, -6}, palette::kWarning);
    Label(best, "Caption", {100, 22}, {-10, 12}, "BEST", 18, palette::kInk);
    Panel(best, "Edge", {kButton.x, 4}, {0, -28}, palette::kWoodDark);
    Label(best, "Text", {100, 34}, {14, -8}, "$0", 28, palette::kInk);
    best->SetActive(false);
    panel->SetActive(false);
}

}  // namespace

void SalePoints::Pad(Ref<Object> root) {
    Marks::Trigger(root, "MachineSlot", {kPadSize, kPadSize});
    Marks::Area(root, "Mark", {}, {kPadSize, kPadSize}, palette::kPad, palette::kMachineBody, 0.2f);
    GroundText(root, "Price", {0.55f, 0.04f, -0.2f}, "0", 0.8f, palette::kInk);
    GroundText(root, "Name", {0, 0.04f, -1.05f}, "MACHINE", 0.36f, palette::kMachineDark);
    const Ref<Object> icons = root->AddChild("Icons", {-0.7f, Marks::kLift, 0.15f});
    for (int kind = 0; kind < Pieces::kKinds; ++kind)
        Pieces::Icon(icons, Pieces::Kind{kind}, {}, 1.0f)->SetActive(kind == 0);
}

Ref<Object> SalePoints::Truck(Ref<Object> parent, std::string name, Color paint, Color load) {
    const Ref<Object> truck = parent->AddChild(std::move(name));
    const float axle = kWheel / 2;
    Shapes::Stand(truck, "Chassis", palette::kMachineDark, {0, axle - 0.05f, 0}, {4.6f, 0.3f, 1.7f});
    // The cab at the front, with a windscreen and side windows.
    const Ref<Object> cab = truck->AddChild("Cab", {1.65f, axle + 0.25f, 0});
    Shapes::Stand(cab, "Shell", paint, {}, {1.3f, 1.45f, 1.8f});
    Shapes::Stand(cab, "Roof", palette::kWhiteTrim, {0, 1.45f, 0}, {1.2f, 0.08f, 1.7f});
    Shapes::Add(cab, "Windscreen", Shapes::Cube(), Materials::Glass(), {0.655f, 1.0f, 0}, {0.02f, 0.5f, 1.5f});
    for (const float side : {-1.0f, 1.0f})
        Shapes::Add(cab, "Window", Shapes::Cube(), Materials::Glass(), {0.1f, 1.0f, side * 0.905f},
                    {0.8f, 0.5f, 0.02f});
    Shapes::Add(cab, "Lamp", Shapes::Cube(), palette::kHelmet, {0.655f, 0.35f, 0.65f}, {0.02f, 0.16f, 0.25f});
    Shapes::Add(cab, "Lamp", Shapes::Cube(), palette::kHelmet, {0.655f, 0.35f, -0.65f}, {0.02f, 0.16f, 0.25f});
    // The open bed behind it.
    const Ref<Object> bed = truck->AddChild("Bed", {-0.65f, axle + 0.25f, 0});
    Shapes::Stand(bed, "Floor", paint, {}, {3.1f, 0.15f, 1.8f});
    for (const float side : {-1.0f, 1.0f})
        Shapes::Stand(bed, "Side", palette::kWhiteTrim, {0, 0.15f, side * 0.85f}, {3.1f, 0.55f, 0.1f});
    Shapes::Stand(bed, "Tail", palette::kWhiteTrim, {-1.5f, 0.15f, 0}, {0.1f, 0.55f, 1.6f});
    Shapes::Stand(bed, "Load", load, {0.1f, 0.15f, 0}, {2.5f, 0.35f, 1.5f});
    for (const float x : {1.6f, -1.25f})
        for (const float side : {-1.0f, 1.0f})
            Shapes::Add(truck, "Wheel", Shapes::Column(), palette::kInk, {x, axle, side * 0.85f},
                        {kWheel, 0.3f, kWheel}, {side * 90, 0, 0});
    return truck;
}

void SalePoints::Sell(Ref<Object> root) {
    Truck(root, "Truck", palette::kTruck, palette::kBrickLight)->SetLocalPosition({0, 0, 1.6f});
    const Ref<Object> zone = root->AddChild("SellZone", {0, 0, -1.2f});
    // The frame sits beside the signs rather than over them, so the signs keep their places.
    const Ref<Object> marking = zone->AddChild("Marking");
    Marks::Area(marking, "Frame", {}, {4.4f, 2.6f}, palette::kPad, palette::kSellGreen, 0.2f);
    const Ref<Object> open = marking->AddChild("Open");
    Coin(open, {-1.2f, Marks::kLift, 0});
    GroundText(open, "Sell", {0.5f, 0.03f, 0.25f}, "SELL", 0.6f, palette::kSellGreen);
    GroundText(marking, "Counter", {0.5f, 0.03f, -0.6f}, "0/50", 0.55f, palette::kMachineDark);
    const Ref<Object> closed = marking->AddChild("Closed");
    GroundText(closed, "Text", {0, 0.03f, 0}, "CLOSED", 0.6f, palette::kWarning);
    closed->SetActive(false);
    const Ref<Object> trigger = zone->AddChild("Trigger");
    Marks::Trigger(trigger, "Sell", {4.4f, 2.6f});
    zone->AddChild("ShopPoint", {-0.65f, 1.4f, 2.8f});

    Truck(root, "RecycleTruck", palette::kSellGreen, palette::kMetal)->SetActive(false);
    root->ChildAt(2)->SetLocalPosition({0, 0, 1.6f});
}

void SalePoints::Buyers(Ref<Object> root) {
    const Ref<Object> buyer = Templates::Load("Main/Bot");
    // The queue stands along +x and walks towards -x, to the sale spot in front of the house.
    constexpr float kYaw = -90;
    for (int i = 0; i < kBuyerCount; ++i) {
        const Ref<Object> copy = Copy(buyer, root);
        copy->name = "Buyer" + std::to_string(i);
        copy->SetLocalPosition({kQueueGap * static_cast<float>(i), 0, 0});
        copy->SetLocalEulerAngles({0, kYaw, 0});
        OfferPanel(copy->ChildAt(1), kYaw, i == kBuyerCount - 1);
    }
}

void SalePoints::CoinBurst(Ref<Object> root) {
    root->name = "CoinBurst";
    // Coins tossed up round the buyer, each tipped its own way.
    constexpr int kCoins = 7;
    for (int i = 0; i < kCoins; ++i) {
        const float turn = 360.0f * static_cast<float>(i) / kCoins;
        const float angle = Radians(turn);
        const Vector3 at{0.7f * std::cos(angle), 1.6f + 0.25f * static_cast<float>(i % 3), 0.7f * std::sin(angle)};
        const Ref<Object> coin = root->AddChild("Coin", at);
        coin->SetLocalEulerAngles({70, turn, 0});
        Shapes::Add(coin, "Face", Shapes::Column(), palette::kHelmet, {}, {0.45f, 0.05f, 0.45f});
    }
}

void SalePoints::MaterialZone(Ref<Object> root, Pieces::Kind kind) {
    const Ref<Object> zone = root->AddChild("Zone");
    Marks::Trigger(zone, "MaterialZone", {3.0f, 3.0f});
    Marks::Area(zone, "Mark", {}, {3.0f, 3.0f}, palette::kPad, Pieces::ColorOf(kind), 0.18f);
    Pieces::Icon(zone, kind, {0.8f, Marks::kLift, -0.8f}, 1.0f);
    const Ref<Object> pallet = root->AddChild("Pallet", {-0.3f, 0, 0.4f});
    for (const float x : {-0.5f, 0.0f, 0.5f})
        Shapes::Stand(pallet, "Skid", palette::kWoodDark, {x, 0, 0}, {0.16f, 0.14f, 1.5f});
    Shapes::Stand(pallet, "Deck", palette::kWood, {0, 0.14f, 0}, {1.3f, 0.06f, 1.5f});
}

void SalePoints::Register() {
    Templates::Register("Zone/WoodZone", [](Ref<Object> root) { MaterialZone(root, Pieces::Kind::Wood); });
    Templates::Register("Zone/BrickZone", [](Ref<Object> root) { MaterialZone(root, Pieces::Kind::Brick); });
    Templates::Register(kPadPath, Pad);
    Templates::Register(kSellPath, Sell);
    Templates::Register(kBuyersPath, Buyers);
    Templates::Register(kCoinBurstPath, CoinBurst);
}

}  // namespace content
