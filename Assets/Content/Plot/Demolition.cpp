#include "Content/Plot/Demolition.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <string>
#include <vector>

#include "Content/Houses/HouseSite.h"
#include "Content/Parts/Shapes.h"
#include "Content/Production/Marks.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/BombSlot.h"
#include "Main/game/DestBuildSelector.h"
#include "Main/game/DestroyAbleBuilding.h"
#include "Main/game/DetonateButton.h"

namespace content {

using namespace engine;

namespace {

// The old buildings stand where the plot's first house goes: centred this far behind the origin, front to −z.
constexpr float kFrontZ = 3;
constexpr float kMiddleZ = 6;
constexpr float kRackZ = 1.5f;
/// Left between neighbouring pieces, so that freed bodies do not start out pressed into one another.
constexpr float kGap = 0.03f;

constexpr Color kOldBrick = Color::FromHex(0xa7735e);
constexpr Color kSoot = Color::FromHex(0x6d5a52);
constexpr Color kConcreteOld = Color::FromHex(0xa3a19b);
constexpr Color kRust = Color::FromHex(0xa85b3a);
constexpr Color kTimberOld = Color::FromHex(0x8d7a63);
constexpr Color kRoofOld = Color::FromHex(0x8b4b43);
constexpr Color kBoarded = Color::FromHex(0x4c4a50);
constexpr Color kDynamiteRed = Color::FromHex(0xd8382f);
constexpr Color kDust = Color::FromHex(0xcdbfae);

/// One loose piece of an old building: a kinematic body until the blast.
Ref<Object> Piece(Ref<Object> building, Color color, Vector3 centre, Vector3 size, Vector3 angles = {},
                  const MeshPtr& mesh = Shapes::Cube()) {
    const Ref<Object> piece = building->AddChild("Piece", centre);
    piece->SetLocalEulerAngles(angles);
    piece->SetLayer(Demolition::kDebrisLayer);
    Shapes::Add(piece, "Mesh", mesh, color, {}, size - Vector3{kGap, kGap, kGap});
    const Ref<BoxCollider> box = piece->Add<BoxCollider>();
    if (mesh == Shapes::Cube()) {
        box->SetSize(size - Vector3{kGap, kGap, kGap});
    } else {
        // A gable's box keeps to its lower half, clear of the roof panels that rest on its slopes.
        box->SetSize({size.x, size.y / 2, size.z / 2});
        box->SetCenter({0, -size.y / 4, 0});
    }
    piece->Add<Rigidbody>()->SetKinematic(true);
    return piece;
}

struct WallPlan {
    /// Where the wall runs along its base, in the building's space.
    Vector3 from, to;
    int courses;
    float courseHeight;
    float thickness;
    Color color;
    /// Every `windowEvery`-th chunk of the courses above the first is a boarded window; 0 for none.
    int windowEvery;
    /// A door this wide in the middle of the lowest two courses, in its own colour; 0 for none.
    float door;
    Color doorColor;
};

/// A wall of chunks about a metre long, course above course, joints staggered.
void Wall(Ref<Object> building, const WallPlan& plan) {
    const Vector3 run = plan.to - plan.from;
    const float length = Length(run);
    const Vector3 along = run / length;
    const float yaw = std::atan2(along.x, along.z) * 57.29578f - 90;
    const int chunks = std::max(1, static_cast<int>(std::round(length / 1.1f)));
    const float chunk = length / static_cast<float>(chunks);
    for (int course = 0; course < plan.courses; ++course) {
        const float y = plan.courseHeight * (static_cast<float>(course) + 0.5f);
        // Odd courses start with a half chunk, so the joints never line up.
        float at = 0;
        int index = 0;
        while (at < length - 0.01f) {
            const float size = course % 2 == 1 && index == 0 ? chunk / 2 : std::min(chunk, length - at);
            const float middle = at + size / 2;
            const bool inDoor = plan.door > 0 && course < 2 && std::abs(middle - length / 2) < plan.door / 2;
            const bool window = plan.windowEvery > 0 && course >= 1 && index % plan.windowEvery == 1 && !inDoor;
            const Color color = inDoor ? plan.doorColor : window ? kBoarded : plan.color;
            Piece(building, color, plan.from + along * middle + Vector3{0, y, 0},
                  {size, plan.courseHeight, plan.thickness}, {0, yaw, 0});
            at += size;
            ++index;
        }
    }
}

/// Four walls round a footprint `width` × `depth`, front on `kFrontZ`.
void Walls(Ref<Object> building, float width, float depth, WallPlan plan) {
    const float x = width / 2;
    const float front = kFrontZ;
    const float back = kFrontZ + depth;
    const float inset = plan.thickness;
    WallPlan wall = plan;
    wall.from = {-x, 0, front};
    wall.to = {x, 0, front};
    Wall(building, wall);
    wall.door = 0;
    wall.from = {x, 0, back};
    wall.to = {-x, 0, back};
    Wall(building, wall);
    wall.windowEvery = 0;
    wall.from = {-x + inset / 2, 0, back - inset};
    wall.to = {-x + inset / 2, 0, front + inset};
    Wall(building, wall);
    wall.from = {x - inset / 2, 0, front + inset};
    wall.to = {x - inset / 2, 0, back - inset};
    Wall(building, wall);
}

/// A flat roof of slabs across the walls' tops.
void FlatRoof(Ref<Object> building, float width, float depth, float top, Color color) {
    constexpr int kSlabs = 4;
    const float slab = (width + 0.4f) / kSlabs;
    for (int i = 0; i < kSlabs; ++i)
        Piece(building, color, {-width / 2 - 0.2f + slab * (static_cast<float>(i) + 0.5f), top + 0.15f, kMiddleZ},
              {slab, 0.3f, depth + 0.4f});
}

void Dust(Ref<Object> building, float width, float depth, float height, ::DestroyAbleBuilding& script) {
    const Ref<Object> cloud = building->AddChild("Dust", {0, 0.3f, kMiddleZ});
    const Ref<ParticleSystem> dust = cloud->Add<ParticleSystem>();
    dust->playOnAwake = false;
    dust->looping = false;
    dust->duration = 2.5f;
    dust->rateOverTime = 0;
    dust->bursts = {{.time = 0, .count = 70}, {.time = 0.4f, .count = 40}, {.time = 1.0f, .count = 25}};
    dust->shape = ParticleSystem::Shape::Box;
    dust->boxSize = {width + 1, height * 0.6f, depth + 1};
    dust->startLifetime = {2.5f, 4.5f};
    dust->startSpeed = {0.6f, 2.2f};
    dust->startSize = {1.4f, 3.0f};
    dust->startColor = {kDust, kConcreteOld};
    dust->gravityModifier = -0.02f;
    dust->simulationSpace = ParticleSystem::SimulationSpace::World;
    dust->colorOverLifetime = Gradient({{0, kWhite}, {0.6f, kWhite}, {1, kWhite.WithAlpha(0)}});
    dust->sizeOverLifetime = AnimationCurve::Linear(0, 0.6f, 1, 1.6f);
    dust->maxParticles = 200;
    script.particles.push_back(dust);
}

/// An old brick block of flats: boarded windows, a flat roof and a chimney.
void BrickBlock(Ref<Object> building) {
    constexpr float kWidth = 7.6f, kDepth = 5.6f, kCourse = 0.9f;
    constexpr int kCourses = 4;
    Walls(building, kWidth, kDepth,
          {.courses = kCourses,
           .courseHeight = kCourse,
           .thickness = 0.4f,
           .color = kOldBrick,
           .windowEvery = 3,
           .door = 1.2f,
           .doorColor = kSoot});
    FlatRoof(building, kWidth, kDepth, kCourse * kCourses, kSoot);
    Piece(building, kOldBrick, {2.2f, kCourse * kCourses + 0.9f, kMiddleZ + 1}, {0.8f, 1.2f, 0.8f});
    Piece(building, kSoot, {2.2f, kCourse * kCourses + 1.6f, kMiddleZ + 1}, {1.0f, 0.2f, 1.0f});
}

/// A tall concrete warehouse with a rusty roll-up door and a water tank on the roof.
void Warehouse(Ref<Object> building) {
    constexpr float kWidth = 8.4f, kDepth = 5.8f, kCourse = 1.0f;
    constexpr int kCourses = 5;
    Walls(building, kWidth, kDepth,
          {.courses = kCourses,
           .courseHeight = kCourse,
           .thickness = 0.45f,
           .color = kConcreteOld,
           .windowEvery = 4,
           .door = 2.6f,
           .doorColor = kRust});
    FlatRoof(building, kWidth, kDepth, kCourse * kCourses, kSoot);
    const float top = kCourse * kCourses + 0.3f;
    for (const float x : {-2.6f, -1.4f})
        for (const float z : {kMiddleZ - 0.6f, kMiddleZ + 0.6f})
            Piece(building, kRust, {x, top + 0.5f, z}, {0.2f, 1.0f, 0.2f});
    Piece(building, kConcreteOld, {-2.0f, top + 1.6f, kMiddleZ}, {1.8f, 1.2f, 1.8f});
}

/// A tumbledown timber cottage with a sagging gable roof.
void Cottage(Ref<Object> building) {
    constexpr float kWidth = 6.6f, kDepth = 5.2f, kCourse = 0.9f;
    constexpr int kCourses = 3;
    Walls(building, kWidth, kDepth,
          {.courses = kCourses,
           .courseHeight = kCourse,
           .thickness = 0.35f,
           .color = kTimberOld,
           .windowEvery = 2,
           .door = 1.1f,
           .doorColor = kSoot});
    const float top = kCourse * kCourses;
    // Each slope is three panels from eave to ridge, tilted 32° about x.
    constexpr float kSlope = 32;
    const float run = (kDepth + 0.6f) / 2;
    const float panel = run / std::cos(kSlope / 57.29578f);
    const float rise = run * std::tan(kSlope / 57.29578f);
    for (const float side : {-1.0f, 1.0f})
        Piece(building, kTimberOld, {side * (kWidth / 2 - 0.175f), top + rise / 2, kMiddleZ}, {0.35f, rise, kDepth}, {},
              Shapes::Gable());
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < 3; ++i) {
            const float x = -kWidth / 2 - 0.2f + (kWidth + 0.4f) * (static_cast<float>(i) + 0.5f) / 3;
            Piece(building, kRoofOld, {x, top + rise / 2, kMiddleZ + side * run / 2},
                  {(kWidth + 0.4f) / 3, 0.22f, panel}, {side * kSlope, 0, 0});
        }
}

Ref<::DestroyAbleBuilding> Building(Ref<Object> selector, std::string name, void (*build)(Ref<Object>), float width,
                                    float depth, float height) {
    const Ref<Object> building = selector->AddChild(std::move(name));
    build(building);
    const Ref<::DestroyAbleBuilding> script = building->Add<::DestroyAbleBuilding>();
    Dust(building, width, depth, height, *script);
    building->SetActive(false);
    return script;
}

Ref<BombSlot> Rack(Ref<Object> site, Vector3 at) {
    const Ref<Object> rack = site->AddChild("BombRack", at);
    const Ref<BombSlot> slot = rack->Add<BombSlot>();
    const Ref<BoxCollider> trigger = rack->Add<BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetSize({2.2f, 2, 1.8f});
    trigger->SetCenter({0, 1, 0});
    slot->zone = Marks::Area(rack, "Zone", {}, {2.2f, 1.8f}, kDynamiteRed.WithAlpha(0.35f), palette::kZoneMark);

    // A low timber crate whose top holds the bombs side by side.
    Shapes::Stand(rack, "Crate", palette::kWoodDark, {0, 0, 0.3f}, {1.5f, 0.5f, 0.6f});
    Shapes::Stand(rack, "Lid", palette::kWood, {0, 0.5f, 0.3f}, {1.6f, 0.06f, 0.7f});
    for (int i = 0; i < Demolition::kBombsPerRack; ++i)
        slot->slots.push_back(rack->AddChild("Bomb", {-0.45f + 0.45f * static_cast<float>(i), 0.76f, 0.3f}));
    // The blast starts in the wall behind the rack.
    slot->raycastTranForm = rack->AddChild("BlastCentre", {0, 0.6f, kFrontZ - at.z + 0.3f});

    const Ref<ParticleSystem> blast = rack->AddChild("Blast", {0, 0.8f, 0.6f})->Add<ParticleSystem>();
    blast->playOnAwake = false;
    blast->looping = false;
    blast->duration = 0.6f;
    blast->rateOverTime = 0;
    blast->bursts = {{.time = 0, .count = 40}};
    blast->shape = ParticleSystem::Shape::Sphere;
    blast->radius = 0.4f;
    blast->startLifetime = {0.4f, 0.9f};
    blast->startSpeed = {3, 7};
    blast->startSize = {0.4f, 1.0f};
    blast->startColor = {palette::kHelmet, palette::kShirtOrange};
    blast->colorOverLifetime = Gradient::Between(kWhite, kSoot.WithAlpha(0));
    blast->simulationSpace = ParticleSystem::SimulationSpace::World;
    slot->particle = blast;
    return slot;
}

Ref<DetonateButton> Button(Ref<Object> site, Vector3 at) {
    const Ref<Object> root = site->AddChild("DetonateButton", at);
    const Ref<DetonateButton> button = root->Add<DetonateButton>();
    const Ref<SphereCollider> trigger = root->Add<SphereCollider>();
    trigger->SetTrigger(true);
    trigger->SetRadius(1);
    trigger->SetCenter({0, 0.5f, 0});
    button->zone = Marks::Area(root, "Zone", {}, {2.8f, 2.8f}, kDynamiteRed.WithAlpha(0.25f), palette::kZoneMark);
    button->bigCyl = root->AddChild("Base");
    Shapes::Add(button->bigCyl, "Plinth", Shapes::Column(), palette::kMachineDark, {0, 0.15f, 0}, {1.6f, 0.3f, 1.6f});
    Shapes::Add(button->bigCyl, "Stripe", Shapes::Column(), palette::kHelmet, {0, 0.31f, 0}, {1.4f, 0.02f, 1.4f});
    // The top sinks from the holder's height when pressed.
    const Ref<Object> press = root->AddChild("Press", {0, 0.3f, 0});
    button->smallCyl = press->AddChild("Top");
    Shapes::Add(button->smallCyl, "Cap", Shapes::Column(), kDynamiteRed, {0, 0.18f, 0}, {1.0f, 0.36f, 1.0f});
    return button;
}

void Pile(Ref<Object> site, Vector3 at) {
    const Ref<Object> pile = site->AddChild("Dynamite", at);
    Marks::Area(pile, "Zone", {}, {3.4f, 2.6f}, kDynamiteRed.WithAlpha(0.2f), palette::kZoneMark);
    const Ref<Object> dynamite = Templates::Load(Demolition::kDynamitePath);
    for (int i = 0; i < Demolition::kDynamite; ++i) {
        const Vector3 spot{-1.2f + 0.8f * static_cast<float>(i % 4), 0.2f, -0.8f + 0.8f * static_cast<float>(i / 4)};
        Copy(dynamite, pile)->SetLocalPosition(spot);
    }
}

}  // namespace

void Demolition::Dynamite(Ref<Object> root) {
    root->tag = "Dynamite";
    const Ref<BoxCollider> trigger = root->Add<BoxCollider>();
    trigger->SetTrigger(true);
    trigger->SetSize({0.8f, 0.4f, 0.4f});
    for (int i = 0; i < 3; ++i) {
        const Vector3 at{0, i == 2 ? 0.09f : -0.06f, i == 2 ? 0 : (i == 0 ? -0.09f : 0.09f)};
        Shapes::Add(root, "Stick", Shapes::Column(), kDynamiteRed, at, {0.18f, 0.7f, 0.18f}, {0, 0, 90});
    }
    Shapes::Add(root, "Tape", Shapes::Cube(), palette::kInk, {0, 0, 0}, {0.12f, 0.36f, 0.4f});
    Shapes::Add(root, "Fuse", Shapes::Cube(), palette::kWhiteTrim, {0.42f, 0.1f, 0}, {0.16f, 0.03f, 0.03f});
}

void Demolition::Site(Ref<Object> root) {
    // The old buildings stand on the new houses' foundations, and their debris falls onto them: a floor for the
    // debris only, at the foundations' height, over the whole plot.
    const Ref<Object> floor = root->AddChild("DebrisFloor", {0, HouseSite::kFloorHeight - 0.25f, kMiddleZ});
    floor->SetLayer(kDebrisLayer);
    floor->Add<BoxCollider>()->SetSize({40, 0.5f, 40});

    const Ref<Object> selector = root->AddChild("Buildings", {0, HouseSite::kFloorHeight, 0});
    const Ref<DestBuildSelector> choice = selector->Add<DestBuildSelector>();
    Building(selector, "OldBrickBlock", BrickBlock, 7.6f, 5.6f, 3.6f);
    Building(selector, "OldWarehouse", Warehouse, 8.4f, 5.8f, 5);
    Building(selector, "OldCottage", Cottage, 6.6f, 5.2f, 3.6f);

    const Ref<DetonateButton> button = Button(root, {-2.6f, 0, -4.2f});
    choice->button = button;
    // Along the front: the houses' foundations round the building are no ground to walk on.
    for (const float x : {-3.9f, 0.0f, 3.9f}) button->bombSlots.push_back(Rack(root, {x, 0, kRackZ}));
    Pile(root, {-6.4f, 0, -2.4f});
}

void Demolition::SetUpLayers() {
    for (int layer = 0; layer < 32; ++layer)
        if (layer != kDebrisLayer) Physics::SetLayersCollide(kDebrisLayer, layer, false);
}

void Demolition::Register() {
    Templates::Register(kDynamitePath, Dynamite);
    Templates::Register(kSitePath, Site);
}

}  // namespace content
