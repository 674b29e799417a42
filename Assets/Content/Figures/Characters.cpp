#include "Content/Figures/Characters.h"

#include "Content/Figures/CarryPose.h"
#include "Content/Figures/Figure.h"
#include "Content/Figures/FigureAnimations.h"
#include "Content/Figures/Skins.h"
#include "Content/Figures/StackSwing.h"
#include "Content/Theme/Palette.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Main/screens/SkinController.h"

namespace content {

using namespace engine;

namespace {

constexpr int kBuyerLayer = 8;
/// Of the carried pieces against those lying about.
constexpr float kStackScale = 0.7f;
/// From the player's middle to the stack's first column.
constexpr float kStackReach = 0.42f;

/// The collider of a standing figure, from its feet to the top of its head.
void Body(Ref<Object> character) {
    const Ref<BoxCollider> collider = character->Add<BoxCollider>();
    collider->SetSize({0.6f, Figure::kHeight, 0.5f});
    collider->SetCenter({0, Figure::kHeight / 2, 0});
    const Ref<Rigidbody> body = character->Add<Rigidbody>();
    body->SetUseGravity(false);
    body->SetConstraints(Freeze::PositionY | Freeze::Rotation);
}

}  // namespace

void Characters::Player(Ref<Object> root) {
    const Ref<Object> character = root->AddChild("Character");
    character->tag = "Player";
    Body(character);
    const Ref<Object> model = character->AddChild("Model");
    // Bare arms, so that the costume is the whole shirt.
    const Ref<Object> figure = Figure::Build(
        model, "Figure", {.shirt = palette::kShirtBlue, .trousers = palette::kTrousers, .sleeves = palette::kSkin},
        FigureAnimations::Walker());
    Skins::Hats(figure->FindChild(Figure::kHats));
    figure->ChildAt(Figure::kBody)->Add<SkinController>();
    CarriedStack(character);
    character->AddChild("Spare")->SetActive(false);
    character->AddChild("StackBehind", {0, 0.3f, -0.7f});
}

Ref<Object> Characters::CarriedStack(Ref<Object> carrier) {
    // The stack rests on the forearms held out in front of the chest, smaller than life so that a tall one does not
    // tower over the town. Its mount turns about the carrier's middle; turned backwards, as it rests, it lays the
    // stack's further columns, which go behind the first, out in front of the carrier rather than through them.
    const Ref<Object> mount = carrier->AddChild("StackMount", {0, 1.08f, 0});
    mount->SetLocalEulerAngles({0, 180, 0});
    mount->SetLocalScale(Vector3{1, 1, 1} * kStackScale);
    mount->Add<StackSwing>();
    mount->Add<CarryPose>();
    return mount->AddChild("Stack", {0, 0, -kStackReach / kStackScale});
}

void Characters::Buyer(Ref<Object> root) {
    root->SetLayer(kBuyerLayer);
    Body(root);
    const Ref<Object> model = root->AddChild("Model");
    Figure::Build(model, "Figure",
                  {.shirt = palette::kShirtPink,
                   .trousers = palette::kTrousers,
                   .hat = Figure::Hat::Straw,
                   .hatColor = palette::kShirtBlue,
                   .hair = Color::FromHex(0x3a2a22)},
                  FigureAnimations::Walker());
    root->AddChild("OfferPanel", {0, 2.2f, 0});
}

void Characters::Worker(Ref<Object> root) {
    const Ref<Object> model = root->AddChild("Model");
    Figure::Build(model, "Figure",
                  {.shirt = palette::kShirtOrange, .trousers = palette::kTrousers, .hat = Figure::Hat::Helmet},
                  FigureAnimations::Worker());
}

void Characters::Register() {
    Templates::Register("Main/Player", Player);
    Templates::Register("Main/Bot", Buyer);
    Templates::Register("Main/Worker", Worker);
}

}  // namespace content
