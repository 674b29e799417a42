#include "Content/Plot/Town.h"

#include <array>
#include <cmath>

#include "Content/Parts/Shapes.h"
#include "Content/Plot/Buildings.h"
#include "Content/Plot/Environment.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Texture.h"

namespace content {

using namespace engine;

namespace {

constexpr float kStreetWidth = 5;
constexpr float kPavementWidth = 1.6f;
constexpr float kKerbHeight = 0.12f;
/// Each layer of paint on the ground lies clear of the one below it.
constexpr float kGrassLift = 0.003f;
constexpr float kPavementLift = 0.005f;
constexpr float kAsphaltLift = 0.007f;
constexpr float kPaintLift = 0.011f;
/// How far the town reaches sideways from the plot's middle, past what the camera can see from either end of it.
constexpr float kReach = 110;
/// The town is cut into squares this wide, so that the camera, which sees a strip of it, draws only those in view.
constexpr float kCell = 24;

/// The street runs along x when `alongX`, else along z, centred on `middle` and `length` long; kerbs and pavements
/// on both sides, a dashed line down the middle.
void Street(Scenery& scenery, Vector3 middle, float length, bool alongX, float width = kStreetWidth) {
    const auto size = [&](float along, float across) {
        return alongX ? Vector3{along, 1, across} : Vector3{across, 1, along};
    };
    const auto offset = [&](float along, float across) {
        return alongX ? Vector3{along, 0, across} : Vector3{across, 0, along};
    };
    scenery.Add(Shapes::Tile(), palette::kRoad, middle + Vector3{0, kAsphaltLift, 0}, size(length, width));
    for (float at = -length / 2 + 1.5f; at < length / 2 - 1; at += 4)
        scenery.Add(Shapes::Tile(), palette::kRoadLine, middle + offset(at + 1, 0) + Vector3{0, kPaintLift, 0},
                    size(2, 0.2f));
    for (const float side : {-1.0f, 1.0f}) {
        const Vector3 kerbSize = alongX ? Vector3{length, kKerbHeight, 0.24f} : Vector3{0.24f, kKerbHeight, length};
        scenery.Stand(palette::kKerb, middle + offset(0, side * (width / 2 + 0.12f)), kerbSize);
        scenery.Add(Shapes::Tile(), palette::kPavement,
                    middle + offset(0, side * (width / 2 + 0.24f + kPavementWidth / 2)) + Vector3{0, kPavementLift, 0},
                    size(length, kPavementWidth));
    }
}

/// White bars across a street along x (`alongX`) or z, centred on `middle`.
void Crossing(Scenery& scenery, Vector3 middle, bool alongX, float width = kStreetWidth) {
    for (int i = 0; i < 5; ++i) {
        const float across = (static_cast<float>(i) - 2) * (width / 5);
        const Vector3 at = middle + (alongX ? Vector3{0, kPaintLift, across} : Vector3{across, kPaintLift, 0});
        scenery.Add(Shapes::Tile(), palette::kRoadLine, at,
                    alongX ? Vector3{2.2f, 1, width / 5 * 0.55f} : Vector3{width / 5 * 0.55f, 1, 2.2f});
    }
}

/// A patch of grass a shade lighter than the lawn: three flat octagons of different sizes, run together into one
/// rounded, uneven shape, so that it reads as a sunnier spot rather than as something laid on the grass.
void Patch(Scenery& scenery, Vector3 at, float size) {
    // Halfway from the lawn to the light grass: enough to see, too little to stand out.
    constexpr Color kShade = Color::FromHex(0x9ad971);
    const Vector3 ground = at + Vector3{0, kGrassLift, 0};
    const Vector3 flat{size, 0.001f, size * 0.8f};
    scenery.Add(Shapes::Column(), kShade, ground, flat, {0, 10, 0});
    scenery.Add(Shapes::Column(), kShade, ground + Vector3{size * 0.35f, 0, size * 0.12f}, flat * 0.7f, {0, 30, 0});
    scenery.Add(Shapes::Column(), kShade, ground + Vector3{-size * 0.3f, 0, -size * 0.1f}, flat * 0.6f, {0, 5, 0});
}

/// A bed of flowers in a low border.
void FlowerBed(Scenery& scenery, Vector3 at, Vector2 size, Color flower) {
    scenery.Stand(palette::kWoodDark, at, {size.x + 0.2f, 0.16f, size.y + 0.2f});
    scenery.Stand(palette::kLeaf, at + Vector3{0, 0.16f, 0}, {size.x, 0.12f, size.y});
    const int count = static_cast<int>(size.x / 0.7f);
    for (int i = 0; i < count; ++i)
        scenery.Add(Shapes::Tile(), i % 2 ? flower : palette::kWhiteTrim,
                    at + Vector3{(static_cast<float>(i) + 0.5f) * size.x / static_cast<float>(count) - size.x / 2,
                                 0.29f, (i % 3 - 1) * size.y * 0.25f},
                    {0.34f, 1, 0.34f}, {0, 45, 0});
}

/// A stretch of low picket fence along x (`alongX`) or z, from its middle.
void Picket(Scenery& scenery, Vector3 middle, float length, bool alongX) {
    const Vector3 rail = alongX ? Vector3{length, 0.1f, 0.06f} : Vector3{0.06f, 0.1f, length};
    scenery.Add(Shapes::Cube(), palette::kFence, middle + Vector3{0, 0.55f, 0}, rail);
    scenery.Add(Shapes::Cube(), palette::kFence, middle + Vector3{0, 0.25f, 0}, rail);
    for (float at = -length / 2; at <= length / 2 + 0.01f; at += 1.5f)
        scenery.Stand(palette::kFence, middle + (alongX ? Vector3{at, 0, 0} : Vector3{0, 0, at}), {0.12f, 0.8f, 0.12f});
}

/// Ripples on water: pale crests on a clear blue, tiling both ways.
TexturePtr Ripples() {
    static const TexturePtr texture = [] {
        constexpr int size = 32;
        auto ripples = std::make_shared<Texture>(size, size, palette::kWater);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float wave =
                    std::sin((static_cast<float>(x) + 3 * std::sin(static_cast<float>(y) * 0.39f)) * 0.39f) *
                    std::sin(static_cast<float>(y) * 0.196f * 2);
                if (wave > 0.55f) ripples->SetPixel(x, y, palette::kWaterLight);
            }
        ripples->repeat = true;
        return ripples;
    }();
    return texture;
}

/// Water `size` (x, z) centred on `at`, its ripples a little over 2 units across, in a stone bank.
void Water(Ref<Object> parent, Vector3 at, Vector2 size) {
    auto mesh = Shapes::Sized(Shapes::Tile(), {size.x, 1, size.y}, {});
    for (const Vector3& corner : mesh->positions) mesh->uvs.push_back({corner.x / 2.2f, corner.z / 2.2f});
    auto material = std::make_shared<Material>();
    material->name = Town::kWaterName;
    material->SetColor({1, 1, 1, 1});
    material->SetMainTexture(Ripples());
    const Ref<Object> water = parent->AddChild(Town::kWaterName, at + Vector3{0, kAsphaltLift, 0});
    const Ref<MeshRenderer> surface = water->Add<MeshRenderer>(mesh, material);
    surface->castShadows = false;
    surface->receiveShadows = false;

    Scenery bank;
    for (const float side : {-1.0f, 1.0f}) {
        bank.Stand(palette::kKerb, {0, 0, side * (size.y / 2 + 0.2f)}, {size.x + 0.8f, 0.22f, 0.4f});
        bank.Stand(palette::kKerb, {side * (size.x / 2 + 0.2f), 0, 0}, {0.4f, 0.22f, size.y});
    }
    bank.Place(parent, "Bank", at, false, false);
}

/// Buildings `Buildings::Town` in a row along x from `from` to `to`, each `step` apart and turned by `turn`,
/// starting at design `first`.
void Row(Scenery& scenery, Vector3 from, Vector3 to, float step, float turn, int first) {
    const auto& designs = Buildings::Town();
    const float length = Length(to - from);
    const Vector3 direction = (to - from) / length;
    int index = first;
    for (float at = 0; at <= length + 0.01f; at += step, index += 3) {
        const auto& design = designs[static_cast<std::size_t>(index) % designs.size()];
        scenery.Add(Buildings::Model(design), from + direction * at, turn);
    }
}

/// A skyline of tall blocks far behind the town, in colours and heights that vary along it; it closes the view at
/// the top of the screen, which would otherwise reach far across empty ground.
void Skyline(Scenery& scenery, float z) {
    constexpr std::array walls{palette::kWallBlue, palette::kWallCream, palette::kBrickLight,
                               palette::kWallMint, palette::kWhiteTrim, palette::kWallPink};
    constexpr std::array heights{12.0f, 16.5f, 10.5f, 19.0f, 14.0f, 11.5f, 15.5f};
    int i = 0;
    for (float x = -kReach + 4; x < kReach; x += 9, ++i) {
        const float height = heights[static_cast<std::size_t>(i) % heights.size()];
        const Buildings::Design design{nullptr,
                                       7.5f,
                                       7,
                                       height,
                                       walls[static_cast<std::size_t>(i) % walls.size()],
                                       palette::kRoofGrey,
                                       static_cast<int>(height / 2.8f),
                                       Buildings::Roof::Tower,
                                       false,
                                       true};
        scenery.Add(Buildings::Model(design), {x, 0, z + static_cast<float>(i % 3) * 2.5f}, 0);
    }
}

}  // namespace

void Town::Lawn(Ref<Object> ground, float middle, float depth, float halfWidth) {
    Scenery lawn;
    int i = 0;
    for (float z = middle + depth / 2 - 2.5f; z > middle - depth / 2 + 4; z -= 5.5f, ++i)
        for (const float side : {-1.0f, 1.0f}) {
            const float x = side * (halfWidth - 1.6f - 0.5f * static_cast<float>((i + (side > 0)) % 3));
            Patch(lawn, {x, 0.003f, z + side * 1.2f}, 1.6f + 0.4f * static_cast<float>(i % 2));
        }
    lawn.Place(ground, "Lawn", {}, false);
}

Scenery Town::TruckBody(Color cab, Color cargo) {
    Scenery truck;
    truck.Stand(palette::kMachineDark, {0, 0.35f, 0}, {1.7f, 0.3f, 5.2f});
    // The cab at the front (−z), its windscreen and lights on its face.
    truck.Stand(cab, {0, 0.6f, -1.85f}, {1.8f, 1.6f, 1.5f});
    truck.Add(Shapes::Tile(), palette::kWindow, {0, 1.75f, -2.61f}, {1.5f, 1, 0.6f}, {-90, 0, 0});
    truck.Add(Shapes::Tile(), palette::kWaterLight, {-0.45f, 1.8f, -2.62f}, {0.2f, 1, 0.45f}, {-90, 0, 0});
    for (const float side : {-1.0f, 1.0f}) {
        truck.Add(Shapes::Tile(), palette::kFlower, {side * 0.65f, 0.85f, -2.61f}, {0.3f, 1, 0.2f}, {-90, 0, 0});
        truck.Add(Shapes::Tile(), palette::kWindow, {side * 0.91f, 1.7f, -1.75f}, {0.8f, 1, 0.55f}, {0, 0, -side * 90});
    }
    truck.Stand(cargo, {0, 0.65f, 0.75f}, {1.9f, 2.0f, 3.4f});
    truck.Stand(palette::kWhiteTrim, {0, 2.65f, 0.75f}, {1.94f, 0.12f, 3.44f});
    return truck;
}

void Town::Wheel(Scenery& scenery, Vector3 centre, float side) {
    // The column's cap faces the way its axis points once laid down: outwards.
    scenery.Add(Shapes::Column(), palette::kBelt, centre, {0.76f, 0.34f, 0.76f}, {0, 0, -side * 90});
    // A bar across the hub, so that the wheel is seen to turn.
    scenery.Add(Shapes::Cube(), palette::kWhiteTrim, centre + Vector3{side * 0.175f, 0, 0}, {0.02f, 0.5f, 0.1f});
}

void Town::Truck(Scenery& scenery, Vector3 at, float turn, Color cab, Color cargo) {
    Scenery truck = TruckBody(cab, cargo);
    for (const Vector3& wheel : kTruckWheels) Wheel(truck, wheel, wheel.x < 0 ? -1.0f : 1.0f);
    scenery.Add(truck, at, turn);
}

void Town::Tree(Scenery& scenery, Vector3 at, float size) {
    scenery.Add(Shapes::Column(), palette::kTrunk, at + Vector3{0, 0.6f, 0} * size, Vector3{0.32f, 1.2f, 0.32f} * size);
    scenery.Add(Shapes::Ball(), palette::kLeaf, at + Vector3{0, 1.9f, 0} * size, Vector3{1.9f, 1.7f, 1.9f} * size);
    scenery.Add(Shapes::Ball(), palette::kLeafLight, at + Vector3{0.2f, 2.6f, -0.15f} * size,
                Vector3{1.1f, 1.0f, 1.1f} * size);
}

void Town::Bush(Scenery& scenery, Vector3 at, float size) {
    scenery.Add(Shapes::Ball(), palette::kLeaf, at + Vector3{0, 0.42f, 0} * size, Vector3{1.3f, 0.9f, 1.1f} * size);
}

void Town::Build(Ref<Object> background, Vector3 origin, float rearRoad, float sideRoad) {
    const auto local = [&](float x, float z) { return Vector3{x, 0, z} - origin; };
    const float inner = sideRoad + Environment::kRoadWidth / 2 + 0.24f;
    const float sideStreet = sideRoad + kSideStreetBeyond;

    // Behind the plot: the rear road carried on to either side, the row of buildings the spawner lays, a canal,
    // gardens with trees, and the skyline.
    Scenery rear;
    for (const float side : {-1.0f, 1.0f})
        Street(rear, local(side * (inner + (kReach - inner) / 2), rearRoad), kReach - inner, true,
               Environment::kRoadWidth);
    for (const float side : {-1.0f, 1.0f}) Crossing(rear, local(side * (inner + 2.5f), rearRoad), true, 4);
    rear.Add(Shapes::Tile(), palette::kPavement, local(0, rearRoad + 9.6f) + Vector3{0, kPavementLift, 0},
             {2 * kReach, 1, 2});
    constexpr float kCanal = 15;
    for (float x = -kReach + 6; x < kReach; x += 18)
        Tree(rear, local(x, rearRoad + kCanal + 5.5f), 1.1f + 0.15f * std::sin(x));
    for (float x = -kReach + 15; x < kReach; x += 18) Bush(rear, local(x, rearRoad + kCanal + 4), 1);
    Skyline(rear, rearRoad + kCanal + 17);
    rear.PlaceInCells(background, "Rear", kCell, false, false);
    Water(background, local(0, rearRoad + kCanal), {2 * kReach, 5});

    // Beside the plot: a street on each side with houses facing the plot, a pond on one side, a car park on the
    // other, and green verges between the side roads and the streets.
    for (const float side : {-1.0f, 1.0f}) {
        Scenery lots;
        constexpr float kFrom = -95, kTo = 30;
        Street(lots, local(side * sideStreet, (kFrom + kTo) / 2 - 2.5f), kTo - kFrom - 5 + 0.0f, false);
        Crossing(lots, local(side * sideStreet, rearRoad - 7), false);
        Crossing(lots, local(side * sideStreet, -34), false);
        const float verge = (inner + sideStreet - kStreetWidth / 2 - kPavementWidth) / 2;
        for (float z = rearRoad - 6; z > kFrom; z -= 16) {
            Patch(lots, local(side * (verge + std::sin(z) * 0.6f), z), 2.6f);
            Bush(lots, local(side * (verge + 1.3f), z - 4), 0.9f);
        }
        FlowerBed(lots, local(side * verge, rearRoad - 12), {3.2f, 1.2f}, palette::kFlower);
        FlowerBed(lots, local(side * verge, -40), {3.2f, 1.2f}, palette::kShirtPink);
        const float front = sideStreet + kStreetWidth / 2 + kPavementWidth + 4;
        const float turn = -side * 90;
        Row(lots, local(side * front, rearRoad - 4), local(side * front, rearRoad - 22), 9, turn, side < 0 ? 0 : 2);
        Row(lots, local(side * front, -58), local(side * front, -94), 9, turn, side < 0 ? 4 : 5);
        Picket(lots, local(side * (front - 4.2f), -38), 30, false);
        if (side < 0) {
            for (const float z : {-25.0f, -46.0f}) Tree(lots, local(-front - 1, z), 1.2f);
            for (const float z : {-31.0f, -36.0f, -41.0f}) Bush(lots, local(-front + 2.6f, z), 1.2f);
        } else {
            lots.Add(Shapes::Tile(), palette::kRoad, local(front + 1, -38) + Vector3{0, kAsphaltLift, 0}, {10, 1, 22});
            for (int i = 0; i < 4; ++i)
                lots.Add(Shapes::Tile(), palette::kRoadLine,
                         local(front + 1, -46 + 5.0f * static_cast<float>(i)) + Vector3{0, kPaintLift, 0},
                         {6, 1, 0.15f});
            Truck(lots, local(front + 1, -43.5f), 90, palette::kTruck, palette::kWhiteTrim);
            Truck(lots, local(front + 1, -33.5f), 90, palette::kWarning, palette::kShirtOrange);
        }
        lots.PlaceInCells(background, side < 0 ? "Left" : "Right", kCell, false, false);
    }
    Water(background, local(-(sideStreet + kStreetWidth / 2 + kPavementWidth + 6.5f), -38), {7, 13});
}

Ref<Object> Town::Front(Ref<Object> road, float middle) {
    // The carrier shop stands across the front road and the boundary closes the plot a little further on: the
    // avenue runs clear of both.
    constexpr float kAvenue = 15;
    // The camera sees the shops and trees only when the player stands at the front, and then no further aside
    // than this.
    constexpr float kShops = 52;
    Scenery front;
    Street(front, {0, 0, middle - kAvenue}, 2 * kReach, true, 6);
    for (const float x : {-32.0f, 0.0f, 32.0f}) Crossing(front, {x, 0, middle - kAvenue}, true, 6);
    front.Add(Shapes::Tile(), palette::kGrassLight, {0, kGrassLift, middle - kAvenue + 6.5f}, {2 * kReach, 1, 3});
    // The trees keep off the side streets that cross the verge, where the trucks drive, whether the road stands
    // where it was made or 9 towards -x for a widened plot: the row stops short of the last one on the +x side.
    for (float x = -kShops + 2; x < kShops - 12; x += 16) Tree(front, {x, 0, middle - kAvenue + 6.5f}, 0.9f);
    // Low shops only, so that nothing in front of the plot stands between the camera and the player.
    for (float x = -kShops; x <= kShops; x += 8) {
        const int pick = static_cast<int>(std::abs(x / 8)) % 3;
        const auto& design = Buildings::Town()[pick == 0 ? 2 : pick == 1 ? 3 : 5];
        front.Add(Buildings::Model(design), {x, 0, middle - kAvenue - 8.5f}, 180);
    }
    front.PlaceInCells(road, "Avenue", kCell, false, false);
    return road->AddChild("Avenue middle", {0, 0, middle - kAvenue});
}

}  // namespace content
