#include "Content/Plot/Environment.h"

#include <cmath>

#include "Content/Parts/Shapes.h"
#include "Content/Production/Marks.h"
#include "Content/Theme/Palette.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"

namespace content {

using namespace engine;

namespace {

/// The plot's extent before the spawner fits it: sides at ±kHalfWidth, from the rear road back to the front road.
constexpr float kHalfWidth = 13;
constexpr float kRear = 22;
constexpr float kFront = -14;
constexpr float kKerb = 0.12f;
/// How far the spawner moves the side roads and fences out on each side when it widens the plot for its machine grid.
constexpr float kWidening = 9;
/// The plot's grass and the roads lie in thin layers over the town's ground, each clear of the one below.
constexpr float kPlotLift = 0.004f;
constexpr float kRoadLift = 0.008f;

/// A straight stretch of road along x, `length` long, with a dashed middle line and kerbs.
void Strip(Ref<Object> strip, float length) {
    Shapes::Add(strip, "Asphalt", Shapes::Tile(), palette::kRoad, {0, kRoadLift, 0},
                {length, 1, Environment::kRoadWidth});
    for (int i = 0; i < static_cast<int>(length / 4); ++i)
        Shapes::Add(strip, "Dash", Shapes::Tile(), palette::kRoadLine,
                    {(static_cast<float>(i) + 0.5f) * 4 - length / 2, kRoadLift + 0.004f, 0}, {2, 1, 0.18f});
    for (const float side : {-1.0f, 1.0f})
        Shapes::Stand(strip, "Kerb", palette::kKerb, {0, 0, side * (Environment::kRoadWidth / 2 + 0.12f)},
                      {length, kKerb, 0.24f});
}

void Wall(Ref<Object> holder, std::string name, Vector3 centre, Vector3 size) {
    const Ref<Object> wall = holder->AddChild(std::move(name), centre);
    wall->Add<BoxCollider>()->SetSize(size);
}

}  // namespace

void Environment::Build(Ref<Object> root) {
    // The town's ground reaches under the whole plot and well past it on every side.
    const Ref<Object> background = root->AddChild("BackgroundGround", {0, 0, 10});
    Shapes::Add(background, "Grass", Shapes::Tile(), palette::kGrassDark, {}, {140, 1, 140});

    const Ref<Object> movable = root->AddChild("Movable");
    // Widening the plot for its machine grid, the front and rear roads move kWidening towards -x and show the piece
    // that lengthens them on the +x side; the rear fence shows the panels that lengthen it on both.
    const Ref<Object> rearRoad = movable->AddChild("RearRoad", {0, 0, kRear + kRoadWidth / 2});
    const float rearLength = 2 * kSideRoadX + kRoadWidth;
    Strip(rearRoad->AddChild("Widening", {rearLength / 2 + kWidening, 0, 0}), 2 * kWidening);
    Strip(rearRoad->AddChild("Strip"), rearLength);
    const Ref<Object> frontRoad = movable->AddChild("FrontRoad", {0, 0, kFront - kRoadWidth / 2});
    Strip(frontRoad->AddChild("Widening", {kSideRoadX + kWidening, 0, 0}), 2 * kWidening);
    Strip(frontRoad->AddChild("Strip"), 2 * kSideRoadX);
    rearRoad->ChildAt(0)->SetActive(false);
    frontRoad->ChildAt(0)->SetActive(false);
    const Ref<Object> ground = movable->AddChild("Ground", {0, 0, (kRear + kFront) / 2});
    Shapes::Add(ground, "Grass", Shapes::Tile(), palette::kGrass, {0, kPlotLift, 0},
                {2 * kHalfWidth, 1, kRear - kFront});

    for (const auto& [name, side] : {std::pair{"LeftRoad", -1.0f}, std::pair{"RightRoad", 1.0f}}) {
        const Ref<Object> road = movable->AddChild(name, {side * kSideRoadX, 0, kRear});
        road->AddChild("Start");
        road->AddChild("Segments");
    }
    movable->AddChild("LeftFence", {-kHalfWidth, 0, kRear - 1});
    movable->AddChild("RightFence", {kHalfWidth, 0, kRear - 1});
    // The rear fence runs behind the houses, between the side fences.
    const Ref<Object> rear = movable->AddChild("RearFence", {0, 0, kRear - 0.3f});
    const Ref<Object> widening = rear->AddChild("Widening");
    const Ref<Object> run = rear->AddChild("Run");
    const auto panel = [&](Ref<Object> parent, float x) {
        const Ref<Object> copy = Copy(Templates::Load(kFencePath), parent);
        copy->SetLocalPosition({x, 0, 0});
        copy->SetLocalEulerAngles({0, 90, 0});
    };
    // A panel reaches kFenceSegment towards -x from its place. The run closes the plot's width with panels that
    // overlap a little.
    const int panels = static_cast<int>(std::ceil(2 * kHalfWidth / kFenceSegment));
    const float spacing = 2 * kHalfWidth / static_cast<float>(panels);
    for (int i = 0; i < panels; ++i)
        panel(run, static_cast<float>(i) * spacing - kHalfWidth + (spacing + kFenceSegment) / 2);
    for (int i = 0; i < static_cast<int>(kWidening / kFenceSegment); ++i) {
        const float step = static_cast<float>(i) * kFenceSegment;
        panel(widening, kHalfWidth + kFenceSegment + step);
        panel(widening, -kHalfWidth - step);
    }
    widening->SetActive(false);

    const Ref<Object> colliders = movable->AddChild("Boundary");
    Wall(colliders, "Rear", {0, 1.5f, kRear + 0.5f}, {2 * kHalfWidth, 3, 1});
    Wall(colliders, "Front", {0, 1.5f, kFront - 0.5f}, {2 * kHalfWidth, 3, 1});
    Wall(colliders, "Left", {-kHalfWidth - 0.5f, 1.5f, (kRear + kFront) / 2}, {1, 3, kRear - kFront});
    Wall(colliders, "Right", {kHalfWidth + 0.5f, 1.5f, (kRear + kFront) / 2}, {1, 3, kRear - kFront});

    // Trees beyond the side roads, where the plot's widening leaves them outside.
    const Ref<Object> trees = movable->AddChild("Trees");
    const Ref<Object> tree = Templates::Load(kTreePath);
    for (const float side : {-1.0f, 1.0f})
        for (int i = 0; i < 5; ++i) {
            const float z = kRear - 3 - 7.5f * static_cast<float>(i) + (side > 0 ? 3.5f : 0);
            const Ref<Object> copy = Copy(tree, trees);
            copy->SetLocalPosition({side * (kSideRoadX + kWidening + kRoadWidth / 2 + 1.6f), 0, z});
            copy->SetLocalScale(Vector3{1, 1, 1} * (0.85f + 0.1f * static_cast<float>(i % 3)));
        }

    root->AddChild("Buildings", {0, 0, kRear + kRoadWidth + 6});
}

void Environment::Fence(Ref<Object> root) {
    // A segment runs along z from its origin, posts at each end.
    for (const float z : {0.0f, -kFenceSegment + 0.15f})
        Shapes::Stand(root, "Post", palette::kFence, {0, 0, z - 0.075f}, {0.16f, 0.95f, 0.16f});
    for (const float y : {0.4f, 0.75f})
        Shapes::Add(root, "Rail", Shapes::Cube(), palette::kFence, {0, y, -kFenceSegment / 2},
                    {0.08f, 0.12f, kFenceSegment});
}

void Environment::Road(Ref<Object> root) {
    const Ref<Object> strip = root->AddChild("Strip", {0, 0, -kRoadSegment / 2});
    strip->SetLocalEulerAngles({0, 90, 0});
    Strip(strip, kRoadSegment);
}

void Environment::RoadTurn(Ref<Object> root) {
    const Ref<Object> corner = root->AddChild("Corner");
    Shapes::Add(corner, "Asphalt", Shapes::Tile(), palette::kRoad, {0, kRoadLift, -kRoadWidth / 2},
                {kRoadWidth + 0.48f, 1, kRoadWidth});
    Shapes::Stand(corner, "Kerb", palette::kKerb, {0, 0, -kRoadWidth - 0.12f}, {kRoadWidth + 0.48f, kKerb, 0.24f});
}

void Environment::Tree(Ref<Object> root) {
    Shapes::Add(root, "Trunk", Shapes::Column(), palette::kTrunk, {0, 0.6f, 0}, {0.32f, 1.2f, 0.32f});
    Shapes::Add(root, "Crown", Shapes::Ball(), palette::kLeaf, {0, 1.9f, 0}, {1.9f, 1.7f, 1.9f});
    Shapes::Add(root, "Top", Shapes::Ball(), palette::kLeafLight, {0.2f, 2.6f, -0.15f}, {1.1f, 1.0f, 1.1f});
}

void Environment::Border(Ref<Object> root) {
    for (const auto& [name, side] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
        const Ref<Object> border = root->AddChild(name, {side * (kHalfWidth + 3), 0, 0});
        Shapes::Add(border, "Grass", Shapes::Tile(), palette::kGrass, {0, kPlotLift, 0}, {6, 1, 50});
        Shapes::Stand(border, "Hedge", palette::kLeaf, {-side * 2.2f, 0, 0}, {0.8f, 0.9f, 48});
    }
}

void Environment::Register() {
    Templates::Register(kFencePath, Fence);
    Templates::Register(kRoadPath, Road);
    Templates::Register(kRoadTurnPath, RoadTurn);
    Templates::Register(kTreePath, Tree);
    Templates::Register(kBorderPath, Border);
    Templates::Register("Main/Environment", Build);
}

}  // namespace content
