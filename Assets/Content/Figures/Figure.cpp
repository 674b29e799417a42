#include "Content/Figures/Figure.h"

#include <cmath>

#include "Content/Effects/Effects.h"
#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/SkinnedMeshRenderer.h"

namespace content {

using namespace engine;

namespace {

constexpr float kHip = 0.5f;
constexpr float kShoulder = 1.0f;
constexpr float kNeck = 1.06f;

/// A part that lies on a bigger one casts no shadow of its own: the bigger part's shadow covers its.
void Trim(const Ref<Object>& part) { part->Get<MeshRenderer>()->castShadows = false; }

/// A flat mark on the front of the head, facing along +z: it needs no sides.
void Mark(Ref<Object> head, std::string name, Color color, Vector3 centre, Vector2 size) {
    Trim(Shapes::Add(head, std::move(name), Shapes::Tile(), color, centre, {size.x, 1, size.y}, {90, 0, 0}));
}

void Face(Ref<Object> head) {
    // The face looks along +z, just proud of the head's front.
    const float front = 0.2f + 0.02f;
    Mark(head, "EyeLeft", palette::kInk, {-0.08f, 0.22f, front}, {0.065f, 0.1f});
    Mark(head, "EyeRight", palette::kInk, {0.08f, 0.22f, front}, {0.065f, 0.1f});
    Mark(head, "Mouth", palette::kInk, {0, 0.1f, front}, {0.11f, 0.035f});
    Mark(head, "CheekLeft", palette::kCheek, {-0.14f, 0.13f, front - 0.005f}, {0.06f, 0.04f});
    Mark(head, "CheekRight", palette::kCheek, {0.14f, 0.13f, front - 0.005f}, {0.06f, 0.04f});
}

/// Hair over the back of the head, under any hat, so that the head reads as one from behind, as the camera mostly
/// sees it. It wraps a little round the sides. The camera looks down on figures, so the parts whose bottom only shows
/// from below, like the hair, have none.
void Hair(Ref<Object> head, Color hair) {
    Trim(Shapes::Add(head, "Hair", Shapes::Block(), hair, {0, 0.235f, -0.1f}, {0.42f, 0.3f, 0.24f}));
}

/// The hat that `look` asks for, on the holder at the top of the head.
void Headwear(Ref<Object> hats, const Figure::Look& look) {
    switch (look.hat) {
        case Figure::Hat::Bare: return;
        case Figure::Hat::Helmet:
            Shapes::Add(hats, "Helmet", Shapes::Block(), palette::kHelmet, {0, 0.05f, 0}, {0.44f, 0.12f, 0.44f});
            Shapes::Add(hats, "Brim", Shapes::Block(), palette::kHelmet, {0, -0.01f, 0.2f}, {0.44f, 0.03f, 0.12f});
            Trim(Shapes::Add(hats, "Ridge", Shapes::Block(), palette::kShirtOrange, {0, 0.12f, 0},
                             {0.08f, 0.03f, 0.42f}));
            return;
        case Figure::Hat::Cap:
            Shapes::Add(hats, "Crown", Shapes::Block(), look.hatColor, {0, 0.05f, -0.01f}, {0.43f, 0.11f, 0.43f});
            Shapes::Add(hats, "Peak", Shapes::Block(), look.hatColor, {0, 0.0f, 0.27f}, {0.38f, 0.03f, 0.16f});
            Trim(
                Shapes::Add(hats, "Button", Shapes::Ball(), palette::kWhiteTrim, {0, 0.12f, 0}, {0.06f, 0.04f, 0.06f}));
            return;
        case Figure::Hat::Beanie:
            Shapes::Add(hats, "Cuff", Shapes::Block(), palette::kWhiteTrim, {0, -0.02f, 0}, {0.44f, 0.08f, 0.44f});
            Shapes::Add(hats, "Knit", Shapes::Block(), look.hatColor, {0, 0.06f, 0}, {0.41f, 0.1f, 0.41f});
            Trim(
                Shapes::Add(hats, "Bobble", Shapes::Ball(), palette::kWhiteTrim, {0, 0.15f, 0}, {0.14f, 0.12f, 0.14f}));
            return;
        case Figure::Hat::Straw:
            Shapes::Add(hats, "Brim", Shapes::Column(), Color::FromHex(0xf1d68a), {0, 0.0f, 0}, {0.7f, 0.03f, 0.7f});
            Shapes::Add(hats, "Crown", Shapes::Column(), Color::FromHex(0xf1d68a), {0, 0.08f, 0}, {0.4f, 0.14f, 0.4f});
            Trim(Shapes::Add(hats, "Band", Shapes::Column(), look.hatColor, {0, 0.04f, 0}, {0.41f, 0.04f, 0.41f}));
            return;
    }
}

Ref<Object> Arm(Ref<Object> body, std::string name, float side, Color sleeve) {
    // The pivot is the shoulder, so turning it swings the whole arm.
    const Ref<Object> arm = body->AddChild(std::move(name), {side * 0.31f, kShoulder - kHip, 0});
    Shapes::Add(arm, "Sleeve", Shapes::Cube(), sleeve, {0, -0.13f, 0}, {0.13f, 0.28f, 0.14f});
    Shapes::Add(arm, "Hand", Shapes::Cube(), palette::kSkin, {0, -0.34f, 0}, {0.12f, 0.14f, 0.13f});
    return arm;
}

Ref<Object> Leg(Ref<Object> figure, std::string name, float side, Color trousers) {
    const Ref<Object> leg = figure->AddChild(std::move(name), {side * 0.12f, kHip, 0});
    // The shoe hides the trouser's bottom, and the ground the shoe's.
    Shapes::Add(leg, "Trouser", Shapes::Block(), trousers, {0, -0.2f, 0}, {0.18f, 0.4f, 0.2f});
    Shapes::Add(leg, "Shoe", Shapes::Block(), palette::kShoe, {0, -0.45f, 0.03f}, {0.19f, 0.1f, 0.27f});
    return leg;
}

/// The torso's box, its pivot at the middle of its bottom. Each face maps the whole texture across itself, seen
/// from outside, so that a costume's pattern shows the same on every side.
MeshPtr Torso() {
    constexpr Vector3 kSize{0.5f, 0.58f, 0.32f};
    MeshPtr mesh = Shapes::Sized(Shapes::Cube(), kSize, {0, kSize.y / 2, 0});
    for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
        const Vector3 p{mesh->positions[i].x / kSize.x + 0.5f, mesh->positions[i].y / kSize.y,
                        mesh->positions[i].z / kSize.z + 0.5f};
        const Vector3 n = mesh->normals[i];
        if (std::abs(n.z) > 0.5f)
            mesh->uvs.push_back({n.z > 0 ? 1 - p.x : p.x, p.y});
        else if (std::abs(n.x) > 0.5f)
            mesh->uvs.push_back({n.x > 0 ? p.z : 1 - p.z, p.y});
        else
            mesh->uvs.push_back({p.x, p.z});
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace

Ref<Object> Figure::Build(Ref<Object> parent, std::string name, const Look& look,
                          std::shared_ptr<const AnimatorController> controller) {
    const Ref<Object> figure = parent->AddChild(std::move(name));

    // The body's own renderer is the torso, the one that a costume recolours; its mesh is sized so that the pivot
    // stays unscaled for the head and arms that hang under it.
    static const MeshPtr torso = Torso();
    const Ref<Object> body = figure->AddChild("Body", {0, kHip, 0});
    body->Add<SkinnedMeshRenderer>(torso, Materials::Of(look.shirt));
    Trim(Shapes::Add(body, "Belt", Shapes::Block(), palette::kShoe, {0, 0.04f, 0}, {0.52f, 0.08f, 0.34f}));

    const Ref<Object> head = body->AddChild("Head", {0, kNeck - kHip, 0});
    // Its bottom stands inside the body.
    Shapes::Add(head, "Skull", Shapes::Block(), palette::kSkin, {0, 0.2f, 0}, {0.4f, 0.4f, 0.4f});
    Face(head);
    Hair(head, look.hair);
    Headwear(head->AddChild("Hats", {0, 0.4f, 0}), look);

    Arm(body, "ArmLeft", -1, look.sleeves.value_or(look.shirt));
    Arm(body, "ArmRight", 1, look.sleeves.value_or(look.shirt));
    Leg(figure, "LegLeft", -1, look.trousers);
    Leg(figure, "LegRight", 1, look.trousers);

    // The boosts' effects, hidden until a boost shows them: a hover board under the feet, and a glow behind.
    const Ref<Object> board = figure->AddChild("Board");
    Shapes::Add(board, "Deck", Shapes::Cube(), palette::kShirtPink, {0, -0.12f, 0.05f}, {0.55f, 0.08f, 1.0f});
    Shapes::Add(board, "Glow", Shapes::Tile(), palette::kGlass, {0, -0.165f, 0.05f}, {0.45f, 1, 0.9f});
    Effects::Trail(board, {0, -0.15f, -0.5f});
    board->SetActive(false);
    // Pale blue puffs kicked up behind, which show on the white pads as well as on the grass.
    const Ref<Object> trail = figure->AddChild("Trail");
    Effects::Trail(trail, {0, 0.05f, -0.35f});
    trail->SetActive(false);

    figure->Add<Animator>(std::move(controller));
    return figure;
}

}  // namespace content
