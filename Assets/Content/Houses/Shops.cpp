#include "Content/Houses/Shops.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Content/Houses/HouseModels.h"
#include "Content/Houses/Walls.h"
#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/MaterialStatus.h"

namespace content {

using namespace engine;

namespace {

using Opening = Walls::Opening;

// The colours of the shops' own materials, as their machines' icons show them.
constexpr Color kBurgerWall{0.7924528f, 0.3022297f, 0.04859383f, 1};
constexpr Color kBurgerDark{0.490566f, 0.1899933f, 0, 1};
constexpr Color kBun{0.9622642f, 0.5786788f, 0.3404236f, 1};
constexpr Color kMallWall{0.7882354f, 0.627451f, 0.5254902f, 1};
constexpr Color kMallTrim{0.8018868f, 0.5333304f, 0.6838399f, 1};
constexpr Color kCafeWall = Color::FromHex(0xf1e3c8);
constexpr Color kCafeTrim{0.6415094f, 0.2874689f, 0.4852276f, 1};
constexpr Color kCoffee = Color::FromHex(0x5a3420);
constexpr Color kLettuce = Color::FromHex(0x6cc24a);
constexpr Color kSesame = Color::FromHex(0xfff4d6);

constexpr float kCourse = 0.8f;

/// The house moves the burger house and the mall 3 back, and the coffee shop 1 down and 4 forward; each is built so
/// that it lands centred on its foundation.
constexpr Vector3 kForwardCentre = HouseModels::kCentre + Vector3{0, 0, -3};
constexpr Vector3 kCafeCentre = HouseModels::kCentre + Vector3{0, 1, 4};

void NoStoreys(Ref<Object> root, std::initializer_list<const char*> tags) {
    for (const char* tag : tags) Walls::Group(root, tag, tag);
}

/// A pane of the glass group: a slot of its own.
void Pane(Ref<Object> glass, Vector3 centre, Vector3 direction, Vector3 size) {
    Walls::Slot(glass, Shapes::Cube(), palette::kGlass, centre, direction, size)
        ->ChildAt(0)
        ->Get<MeshRenderer>()
        ->SetSharedMaterial(Materials::Glass());
}

/// Walls of `courses` courses about `centre`, with a pane in every opening once the course over it is laid.
void LayShell(Ref<Object> walls, Ref<Object> glass, Color color, Vector3 centre, float width, float depth, int courses,
              float unit, std::span<const Opening> front, std::span<const Opening> side) {
    const std::vector<Walls::Run> runs = Walls::Box(centre, width, depth, 0.5f, front, side, {});
    const Walls::Style style{.color = color, .unit = unit, .course = kCourse, .depth = 0.5f, .gap = 0.06f};
    for (int k = 0; k < courses; ++k) Walls::LayCourse(walls, style, runs, k, static_cast<float>(k) * kCourse);
    for (const Walls::Run& run : runs)
        for (const Opening& hole : run.openings)
            Pane(glass,
                 run.start + run.direction * ((hole.from + hole.to) / 2) + Vector3{0, (hole.bottom + hole.top) / 2, 0},
                 run.direction, {hole.to - hole.from - 0.1f, hole.top - hole.bottom - 0.1f, 0.06f});
}

/// The openings of a small shop: a window either side of a door in the middle of the front, and a window in the middle
/// of each side wall.
struct SmallFront {
    std::vector<Opening> front, side;

    SmallFront(float width, float depth) {
        const float middle = width / 2, sideMiddle = (depth - 1.0f) / 2;
        front = {{0.6f, middle - 1.1f, kCourse, 3 * kCourse},
                 {middle - 0.7f, middle + 0.7f, 0, 3 * kCourse},
                 {middle + 1.1f, width - 0.6f, kCourse, 3 * kCourse}};
        side = {{sideMiddle - 0.85f, sideMiddle + 0.85f, kCourse, 3 * kCourse}};
    }
};

/// A one-storey shop of `width` by `depth` about `centre`: walls with its windows and door, then an awning over the
/// front and the two halves of a flat roof in the roof's group. Returns the middle of the walls' top.
Vector3 SmallShop(Ref<Object> walls, Ref<Object> roof, Ref<Object> glass, Color wall, Color trim, Vector3 centre,
                  float width, float depth) {
    const SmallFront holes(width, depth);
    LayShell(walls, glass, wall, centre, width, depth, 4, 1.6f, holes.front, holes.side);
    Walls::Slot(roof, Shapes::Gable(), trim, centre + Vector3{0, 2.75f, -depth / 2 - 0.5f}, {1, 0, 0},
                {width - 0.3f, 0.5f, 1.2f});
    const Vector3 top = centre + Vector3{0, 4 * kCourse, 0};
    for (float x : {-width / 4, width / 4})
        Walls::Slot(roof, Shapes::Block(), trim, top + Vector3{x, 0.15f, 0}, {1, 0, 0},
                    {width / 2 + 0.2f, 0.3f, depth + 0.4f});
    return top;
}

/// A ring of `sides` wedges about `centre`: a disc or dome layer of a burger or a cup, several pieces to a slot.
void Ring(Ref<Object> group, Color color, Vector3 centre, float radius, float height, int pieces) {
    const Ref<Object> slot = group->AddChild("Layer", centre);
    Shapes::Add(slot, "Piece", Shapes::Column(), color, {}, {2 * radius, height, 2 * radius});
    for (int i = 0; i < pieces; ++i) {
        const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(pieces);
        Shapes::Add(slot, "Edge", Shapes::Cube(), color,
                    Vector3{std::cos(angle), 0, std::sin(angle)} * (radius * 0.92f), {0.3f, height * 1.02f, 0.3f},
                    {0, -angle * 180 / std::numbers::pi_v<float>, 0});
    }
    slot->SetActive(false);
}

// The burger house: an orange diner with a striped awning and a giant burger on its roof.
constexpr float kBurgerWidth = 8.0f;
constexpr float kBurgerDepth = 6.4f;

void BurgerHouse(Ref<Object> root) {
    const Ref<Object> walls = Walls::Group(root, "Walls", "Brick1_1");
    const Ref<Object> dark = Walls::Group(root, "Patty", "Brick1_2");
    const Ref<Object> bun = Walls::Group(root, "Bun", "Brick1_3");
    const Ref<Object> glass = Walls::Group(root, "Windows", "Glass2");

    const Vector3 top =
        SmallShop(walls, dark, glass, kBurgerWall, kBurgerDark, kForwardCentre, kBurgerWidth, kBurgerDepth);
    const Ref<Object> awning = dark->ChildAt(0);
    for (int i = 0; i < 7; ++i)
        Shapes::Add(awning, "Stripe", Shapes::Cube(), palette::kWhiteTrim,
                    {-kBurgerWidth / 2 + 0.8f + static_cast<float>(i) * 1.07f, -0.25f, -0.58f}, {0.5f, 0.12f, 0.06f});
    // Then the burger, one group built from the bottom up: bun, lettuce, patty, cheese, bun.
    const Vector3 burger = top + Vector3{0, 0.3f, 0.4f};
    Ring(bun, kBun, burger + Vector3{0, 0.3f, 0}, 2.4f, 0.6f, 10);
    Ring(bun, kLettuce, burger + Vector3{0, 0.68f, 0}, 2.55f, 0.16f, 12);
    Ring(bun, kBurgerDark, burger + Vector3{0, 1.0f, 0}, 2.5f, 0.5f, 12);
    Ring(bun, palette::kHelmet, burger + Vector3{0, 1.32f, 0}, 2.45f, 0.14f, 4);
    Ring(bun, kBun, burger + Vector3{0, 1.75f, 0}, 2.45f, 0.7f, 10);
    Ring(bun, kBun, burger + Vector3{0, 2.35f, 0}, 1.9f, 0.5f, 8);
    const Ref<Object> crown = bun->AddChild("Crown", burger + Vector3{0, 2.75f, 0});
    Shapes::Add(crown, "Piece", Shapes::Column(), kBun, {}, {2.6f, 0.3f, 2.6f});
    for (int i = 0; i < 9; ++i) {
        const float angle = static_cast<float>(i) * 2.4f;
        const float r = 0.4f + 0.18f * static_cast<float>(i % 4) * 1.5f;
        Shapes::Add(crown, "Seed", Shapes::Cube(), kSesame, {std::cos(angle) * r, 0.17f, std::sin(angle) * r},
                    {0.22f, 0.06f, 0.12f}, {0, static_cast<float>(i) * 40, 0});
    }
    crown->SetActive(false);
}

void BurgerRoof(Ref<Object> root) {
    // A sign on the roof's front edge, shown with the last dark piece: it rides as the roof of that group.
    const Ref<Object> group = Walls::Group(root, "Roof", "Brick1_2");
    const Ref<Object> sign =
        group->AddChild("Roof", kForwardCentre + Vector3{0, 4 * kCourse + 0.3f, -kBurgerDepth / 2});
    Shapes::Add(sign, "Board", Shapes::Cube(), palette::kHelmet, {-2.6f, 0.45f, 0.2f}, {2.2f, 0.9f, 0.15f});
    Shapes::Add(sign, "Stripe", Shapes::Cube(), kBurgerDark, {-2.6f, 0.45f, 0.1f}, {1.9f, 0.2f, 0.06f});
    sign->SetActive(false);
}

// The mall: a wide two-storey front of shop windows under pink awnings, a glass entrance and a sign on the roof.
constexpr float kMallWidth = 9.6f;
constexpr float kMallDepth = 7.0f;
constexpr int kMallCourses = 8;

void Mall(Ref<Object> root) {
    const Ref<Object> walls = Walls::Group(root, "Walls", "Brick3_1");
    const Ref<Object> trim = Walls::Group(root, "Awnings", "Brick3_2");
    const Ref<Object> glass = Walls::Group(root, "Windows", "Glass2");

    std::vector<Opening> front = {{0.6f, 3.0f, 0.8f, 3.2f}, {3.6f, 6.0f, 0, 3.2f}, {6.6f, 9.0f, 0.8f, 3.2f}};
    for (float x : {0.8f, 3.8f, 6.8f}) front.push_back({x, x + 2.0f, 4.0f, 5.6f});
    const std::vector<Opening> side = {{1.5f, 5.0f, 4.0f, 5.6f}};
    LayShell(walls, glass, kMallWall, kForwardCentre, kMallWidth, kMallDepth, kMallCourses, 2.4f, front, side);

    const float frontZ = -kMallDepth / 2 - 0.45f;
    for (float x : {-3.0f, 0.0f, 3.0f}) {
        const Ref<Object> awning =
            Walls::Slot(trim, Shapes::Gable(), kMallTrim, kForwardCentre + Vector3{x, 3.5f, frontZ}, {1, 0, 0},
                        {2.7f, 0.55f, 1.1f});
        for (float dx : {-0.9f, 0.0f, 0.9f})
            Shapes::Add(awning, "Stripe", Shapes::Cube(), palette::kWhiteTrim, {dx, -0.28f, -0.53f},
                        {0.45f, 0.1f, 0.06f});
    }
    const float top = kMallCourses * kCourse;
    for (const Walls::Run& run : Walls::Box(kForwardCentre, kMallWidth, kMallDepth, 0.5f, {}, {}, {}))
        Walls::Slot(trim, Shapes::Block(), kMallTrim,
                    run.start + run.direction * (run.length / 2) + Vector3{0, top + 0.15f, 0}, run.direction,
                    {run.length + 0.3f, 0.3f, 0.7f});
    Walls::Slot(trim, Shapes::Block(), palette::kConcrete, kForwardCentre + Vector3{0, top + 0.2f, 0}, {1, 0, 0},
                {kMallWidth - 0.6f, 0.2f, kMallDepth - 0.6f});
}

void MallRoof(Ref<Object> root) {
    const Ref<Object> group = Walls::Group(root, "Roof", "Brick3_2");
    const Ref<Object> sign =
        group->AddChild("Roof", kForwardCentre + Vector3{0, kMallCourses * kCourse + 0.3f, -kMallDepth / 2 + 0.4f});
    Shapes::Add(sign, "Board", Shapes::Cube(), kMallTrim, {0, 0.9f, 0}, {4.2f, 1.5f, 0.25f});
    // A shopping bag with its handle.
    Shapes::Add(sign, "Bag", Shapes::Cube(), palette::kWhiteTrim, {0, 0.8f, -0.16f}, {0.8f, 0.9f, 0.08f});
    Shapes::Add(sign, "Handle", Shapes::Cube(), palette::kWhiteTrim, {0, 1.35f, -0.16f}, {0.45f, 0.1f, 0.06f});
    for (float side : {-1.0f, 1.0f}) {
        Shapes::Add(sign, "Grip", Shapes::Cube(), palette::kWhiteTrim, {side * 0.2f, 1.28f, -0.16f},
                    {0.08f, 0.2f, 0.06f});
        Shapes::Add(sign, "Leg", Shapes::Cube(), palette::kMetal, {side * 1.6f, 0.1f, 0.2f}, {0.12f, 0.3f, 0.12f});
    }
    sign->SetActive(false);
}

// The coffee shop: a cream café under a plum awning, with a giant cup of coffee on its roof.
constexpr float kCafeWidth = 7.6f;
constexpr float kCafeDepth = 6.4f;

void CoffeeShop(Ref<Object> root) {
    const Ref<Object> walls = Walls::Group(root, "Walls", "Brick2_1");
    const Ref<Object> trim = Walls::Group(root, "Awning", "Brick2_2");
    const Ref<Object> glass = Walls::Group(root, "Windows", "Glass2");

    const Vector3 top = SmallShop(walls, trim, glass, kCafeWall, kCafeTrim, kCafeCentre, kCafeWidth, kCafeDepth);
    // On the roof, the cup, widening as it rises, its handle, and the coffee in it.
    const Vector3 cup = top + Vector3{0, 0.3f, 0.3f};
    Ring(trim, kCafeTrim, cup + Vector3{0, 0.1f, 0}, 2.2f, 0.2f, 0);
    for (int k = 0; k < 5; ++k)
        Ring(trim, palette::kWhiteTrim, cup + Vector3{0, 0.45f + 0.5f * static_cast<float>(k), 0},
             1.45f + 0.08f * static_cast<float>(k), 0.5f, 8);
    const Ref<Object> handle = trim->AddChild("Handle", cup + Vector3{1.95f, 1.4f, 0});
    for (const auto& [y, h] : {std::pair{0.6f, 0.2f}, {-0.6f, 0.2f}})
        Shapes::Add(handle, "Bar", Shapes::Cube(), palette::kWhiteTrim, {-0.2f, y, 0}, {0.7f, h, 0.3f});
    Shapes::Add(handle, "Side", Shapes::Cube(), palette::kWhiteTrim, {0.1f, 0, 0}, {0.2f, 1.4f, 0.3f});
    handle->SetActive(false);
    Ring(trim, kCoffee, cup + Vector3{0, 2.6f, 0}, 1.7f, 0.1f, 0);
}

void CoffeeRoof(Ref<Object> root) {
    // Steam over the cup, shown with the coffee.
    const Ref<Object> group = Walls::Group(root, "Roof", "Brick2_2");
    const Ref<Object> steam = group->AddChild("Roof", kCafeCentre + Vector3{0, 4 * kCourse + 3.0f, 0.3f});
    for (int i = 0; i < 3; ++i)
        Shapes::Add(steam, "Puff", Shapes::Ball(), palette::kWhiteTrim,
                    {static_cast<float>(i - 1) * 0.7f, 0.4f + 0.3f * static_cast<float>(i % 2), 0},
                    {0.55f, 0.7f, 0.55f});
    steam->SetActive(false);
}

constexpr const char* kFolders[] = {"House/Meta/Burger", "House/Meta/Market", "House/Meta/Coffee"};

}  // namespace

void Shops::Assemble() {
    for (const char* folder : kFolders) {
        const std::vector<Ref<Object>> groups = Templates::Load(std::string(folder) + "/1")->Children();
        for (std::size_t i = 1; i < groups.size(); ++i) groups[i]->Get<MaterialStatus>()->MetaHouseOrder = 1;
    }
}

std::vector<Color> Shops::MaterialColors() {
    return {kBurgerWall, kBurgerDark, kBun, kCafeWall, kCafeTrim, kMallWall, kMallTrim};
}

Ref<Object> Shops::Finished(Ref<Object> parent, int shop) {
    const std::string folder = kFolders[shop];
    const Ref<Object> root = parent->AddChild("Built");
    // Laid out as a house lays it out, then moved back so that the foundation's middle is the origin.
    const Ref<Object> house = root->AddChild("House", -HouseModels::kCentre);
    Copy(Templates::Load(folder + "/SUURI"), house)->SetLocalPosition({0, -0.8f, HouseModels::kCentre.z});
    const Vector3 landing = shop == 2 ? HouseModels::kCentre - kCafeCentre : HouseModels::kCentre - kForwardCentre;
    const Ref<Object> model = house->AddChild("Model", landing);
    for (const char* part : {"/1", "/3"})
        for (const Ref<Object>& group : Templates::Load(folder + part)->Children()) {
            // The slots alone: the group's build script has nothing to do in a finished shop.
            const Ref<Object> built = model->AddChild(group->name, group->LocalPosition());
            for (const Ref<Object>& slot : group->Children()) Copy(slot, built)->SetActive(true);
        }
    return root;
}

void Shops::Register() {
    HouseModels::RegisterFolder(
        kFolders[0], BurgerHouse,
        [](Ref<Object> root) {
            NoStoreys(root, {"Brick1_1", "Brick1_2", "Brick1_3", "Glass2"});
        },
        BurgerRoof, [](Ref<Object> root) { HouseModels::Foundation(root, kBurgerWidth + 1.0f, kBurgerDepth + 2.4f); });
    HouseModels::RegisterFolder(
        kFolders[1], Mall,
        [](Ref<Object> root) {
            NoStoreys(root, {"Brick3_1", "Brick3_2", "Glass2"});
        },
        MallRoof, [](Ref<Object> root) { HouseModels::Foundation(root, kMallWidth + 0.8f, kMallDepth + 1.6f); });
    HouseModels::RegisterFolder(
        kFolders[2], CoffeeShop,
        [](Ref<Object> root) {
            NoStoreys(root, {"Brick2_1", "Brick2_2", "Glass2"});
        },
        CoffeeRoof, [](Ref<Object> root) { HouseModels::Foundation(root, kCafeWidth + 1.0f, kCafeDepth + 2.4f); });
}

}  // namespace content
