#include "Content/Plot/Environment.h"

#include <cmath>

#include "Content/Parts/Shapes.h"
#include "Content/Plot/Town.h"
#include "Content/Plot/Traffic.h"
#include "Content/Production/Marks.h"
#include "Content/Theme/Palette.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"

namespace content {

using namespace engine;

namespace {

/// The plot's extent before the spawner fits it: sides at ±kHalfWidth, from the rear road back to the front road.
/// The sides leave room for the houses that the largest plots stand at their ends, turned to face the middle.
constexpr float kHalfWidth = 14.5f;
constexpr float kRear = 22;
constexpr float kFront = -14;
/// The spawner stretches the plot's ground about kGroundPivot by 0.22 for each row of machines and 0.33 for an
/// extended plot, while it moves the front 6.5 and 10 further: these keep the ground's front edge just past the
/// carrier shop across the front road, and its rear edge behind the rear road, whatever the plot.
constexpr float kGroundPivot = 9.5f;
constexpr float kGroundFront = 29.5f;
constexpr float kGroundRear = 12.5f;
/// The front road runs just in front of the sell point, and the carrier shop stands across it; it is a little
/// narrower than the side roads to leave room for both.
constexpr float kFrontRoadWidth = 3.6f;
constexpr float kFrontRoadSetBack = 0.3f;
/// How far the side fences can end before the front road, once the spawner has moved it back for more houses: the
/// hedges that the front road carries close the sides over that stretch.
constexpr float kCornerHedge = 17;
/// The side walls of the boundary reach past the front of the most extended plot, and the front wall stands behind
/// the carrier shop.
constexpr float kBoundaryFront = -60;
constexpr float kFrontWallSetBack = 3.5f;
constexpr float kKerb = 0.12f;
/// How far the spawner moves the side roads and fences out on each side when it widens the plot for its machine grid.
constexpr float kWidening = 9;
/// The plot's grass and the roads lie in thin layers over the town's ground, each clear of the one below.
constexpr float kPlotLift = 0.004f;
constexpr float kRoadLift = 0.008f;
constexpr Vector3 kBackgroundAt{0, 0, 10};
constexpr float kGroundStretch = 4;

/// A straight stretch of road along x, `length` long, with a dashed middle line and kerbs.
void Strip(Ref<Object> strip, float length, float width = Environment::kRoadWidth) {
    Shapes::Lay(strip, "Asphalt", Shapes::Tile(), palette::kRoad, {0, kRoadLift, 0}, {length, 1, width});
    for (int i = 0; i < static_cast<int>(length / 4); ++i)
        Shapes::Lay(strip, "Dash", Shapes::Tile(), palette::kRoadLine,
                    {(static_cast<float>(i) + 0.5f) * 4 - length / 2, kRoadLift + 0.004f, 0}, {2, 1, 0.18f});
    for (const float side : {-1.0f, 1.0f})
        Shapes::Stand(strip, "Kerb", palette::kKerb, {0, 0, side * (width / 2 + 0.12f)}, {length, kKerb, 0.24f});
}

void Wall(Ref<Object> holder, std::string name, Vector3 at, Vector3 size, Vector3 centre = {}) {
    const Ref<BoxCollider> box = holder->AddChild(std::move(name), at)->Add<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(centre);
}

}  // namespace

void Environment::Build(Ref<Object> root) {
    // The town's ground reaches under the whole plot and far past it on every side: the camera looks out a long way
    // at the top of the screen. The spawner sets the tile's x scale to 140, so its mesh is kGroundStretch wide.
    const Ref<Object> background = root->AddChild("BackgroundGround", kBackgroundAt);
    Shapes::Lay(background, "Grass", Shapes::Sized(Shapes::Tile(), {kGroundStretch, 1, 1}, {}), palette::kGrassDark, {},
                {140, 1, 500});
    Town::Build(background, kBackgroundAt, kRear + kRoadWidth / 2, kSideRoadX + kWidening);
    // Until the plot widens, its rear road stops at its side roads, short of the town's: plain road, just below the
    // widening's, runs on between the two, and the trucks with it.
    for (const float side : {-1.0f, 1.0f}) {
        const float from = kSideRoadX + kRoadWidth / 2, to = kSideRoadX + kWidening + kRoadWidth / 2 + 0.24f;
        Shapes::Lay(background, "Asphalt", Shapes::Tile(), palette::kRoad,
                    Vector3{side * (from + to) / 2, kRoadLift - 0.002f, kRear + kRoadWidth / 2} - kBackgroundAt,
                    {to - from + 0.1f, 1, kRoadWidth});
    }

    const Ref<Object> movable = root->AddChild("Movable");
    // Widening the plot for its machine grid, the front and rear roads move kWidening towards -x and show the piece
    // that lengthens them on the +x side; the rear fence shows the panels that lengthen it on both.
    const Ref<Object> rearRoad = movable->AddChild("RearRoad", {0, 0, kRear + kRoadWidth / 2});
    const float rearLength = 2 * kSideRoadX + kRoadWidth;
    Strip(rearRoad->AddChild("Widening", {rearLength / 2 + kWidening, 0, 0}), 2 * kWidening);
    Strip(rearRoad->AddChild("Strip"), rearLength);
    const Ref<Object> frontRoad = movable->AddChild("FrontRoad", {0, 0, kFront});
    const float frontMiddle = -kFrontRoadSetBack - kFrontRoadWidth / 2;
    Strip(frontRoad->AddChild("Widening", {kSideRoadX + kWidening, 0, frontMiddle}), 2 * kWidening, kFrontRoadWidth);
    Strip(frontRoad->AddChild("Strip", {0, 0, frontMiddle}), 2 * kSideRoadX, kFrontRoadWidth);
    const Ref<Object> avenue = Town::Front(frontRoad, frontMiddle);
    Traffic::Build(background, -kBackgroundAt, kSideRoadX + kWidening + Town::kSideStreetBeyond, kRear + kRoadWidth / 2,
                   avenue);
    // Hedges just outside the side fences of the widened plot, from the front road's kerb back; the road moves the
    // widening's distance towards -x, so they stand off that place.
    for (const float side : {-1.0f, 1.0f})
        Shapes::Stand(
            frontRoad->AddChild("Hedge", {side * (kHalfWidth + kWidening + 0.45f) + kWidening, 0, kCornerHedge / 2}),
            "Hedge", palette::kLeaf, {}, {0.55f, 0.8f, kCornerHedge});
    rearRoad->ChildAt(0)->SetActive(false);
    frontRoad->ChildAt(0)->SetActive(false);
    const Ref<Object> ground = movable->AddChild("Ground", {0, 0, kGroundPivot});
    Shapes::Lay(ground, "Grass", Shapes::Tile(), palette::kGrass, {0, kPlotLift, (kGroundRear - kGroundFront) / 2},
                {2 * kHalfWidth, 1, kGroundFront + kGroundRear});
    Town::Lawn(ground, (kGroundRear - kGroundFront) / 2, kGroundFront + kGroundRear, kHalfWidth + kWidening);

    for (const auto& [name, side] : {std::pair{"LeftRoad", -1.0f}, std::pair{"RightRoad", 1.0f}}) {
        const Ref<Object> road = movable->AddChild(name, {side * kSideRoadX, 0, kRear});
        // The spawner lays the -x road's segments for the first plot only, and lengthens both roads for an
        // extended plot from where the -x road ends, so a road could stop short of the front road. Plain road runs
        // on under the segments, just below them, its kerbs just inside theirs.
        const Ref<Object> start = road->AddChild("Start");
        const float length = kRear - kBoundaryFront;
        Shapes::Lay(start, "Asphalt", Shapes::Tile(), palette::kRoad, {0, kRoadLift - 0.002f, -length / 2},
                    {kRoadWidth, 1, length});
        for (const float kerb : {-1.0f, 1.0f})
            Shapes::Stand(start, "Kerb", palette::kKerb, {kerb * (kRoadWidth / 2 + 0.12f), 0, -length / 2},
                          {0.23f, kKerb - 0.005f, length});
        road->AddChild("Segments");
    }
    // The side fences start from the rear fence, which runs behind the houses between them.
    constexpr float kFenceLine = kRear - 0.3f;
    movable->AddChild("LeftFence", {-kHalfWidth, 0, kFenceLine});
    movable->AddChild("RightFence", {kHalfWidth, 0, kFenceLine});
    const Ref<Object> rear = movable->AddChild("RearFence", {0, 0, kFenceLine});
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
    // The rear and front walls span the widened plot; the spawner moves only the side walls out.
    const float span = 2 * (kHalfWidth + kWidening + 1);
    Wall(colliders, "Rear", {0, 1.5f, kRear + 0.5f}, {span, 3, 1});
    Wall(colliders, "Front", {0, 1.5f, kFront - 0.5f}, {span, 3, 1}, {0, 0, -kFrontWallSetBack});
    Wall(colliders, "Left", {-kHalfWidth - 0.5f, 1.5f, (kRear + kBoundaryFront) / 2}, {1, 3, kRear - kBoundaryFront});
    Wall(colliders, "Right", {kHalfWidth + 0.5f, 1.5f, (kRear + kBoundaryFront) / 2}, {1, 3, kRear - kBoundaryFront});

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
    // A segment reaches back from its place to where the one before it stands, the first one to its road's start.
    const Ref<Object> strip = root->AddChild("Strip", {0, 0, kRoadSegment / 2});
    strip->SetLocalEulerAngles({0, 90, 0});
    Strip(strip, kRoadSegment);
}

void Environment::RoadTurn(Ref<Object> root) {
    const Ref<Object> corner = root->AddChild("Corner");
    Shapes::Lay(corner, "Asphalt", Shapes::Tile(), palette::kRoad, {0, kRoadLift, -kRoadWidth / 2},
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
        Shapes::Lay(border, "Grass", Shapes::Tile(), palette::kGrass, {0, kPlotLift, 0}, {6, 1, 50});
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
