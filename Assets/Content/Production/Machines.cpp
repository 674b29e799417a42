#include "Content/Production/Machines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Content/Parts/Shapes.h"
#include "Content/Production/Marks.h"
#include "Content/Production/UpgradePanel.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Content/UI/PanelFade.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextMesh.h"
#include "Other/Tools/Enums.h"

namespace content {

using namespace engine;

namespace {

constexpr float kSlab = 0.08f;
constexpr float kBeltTop = 0.68f;
constexpr float kBeltStart = -1.3f;
constexpr float kBeltEnd = 2.6f;
constexpr float kCellWidth = 0.45f;
constexpr float kCellLength = 0.85f;
/// Where the pressing heads stand over the head of the belt, and the height of their frame.
constexpr float kPressX = -0.75f;
constexpr float kPressHeight = 2.3f;
/// A piece made on the belt lies on it.
constexpr float kOnBelt = kBeltTop + Pieces::kHeight / 2;

using Crew = std::array<std::pair<Vector3, float>, 4>;

/// Where the four workers stand and which way they face (degrees about y): beside the presses, or along a bench.
constexpr Crew kPressCrew{{{{-1.4f, kSlab, -1.25f}, 20},
                           {{-0.1f, kSlab, -1.1f}, -20},
                           {{-1.4f, kSlab, 1.25f}, 160},
                           {{-0.1f, kSlab, 1.1f}, 200}}};
constexpr Crew kBenchCrew{{{{-2.9f, kSlab, -1.05f}, 0},
                           {{-2.0f, kSlab, -1.05f}, 0},
                           {{-2.9f, kSlab, 1.05f}, 180},
                           {{-2.0f, kSlab, 1.05f}, 180}}};

/// A part of the body that turns for ever: a full turn about `axis` in `seconds`.
struct Spin {
    const char* path;
    Vector3 axis;
    float seconds;
};

/// What sets one kind of machine apart from another.
struct Kind {
    MachineType type;
    const char* label;
    void (*body)(Ref<Object> body);
    /// The turning parts, and the puffs of smoke that swell and rise above their chimneys.
    std::vector<Spin> spins;
    std::vector<const char*> smoke;
};

void Leg(Ref<Object> parent, Vector3 base, float height) {
    Shapes::Stand(parent, "Leg", palette::kMachineDark, base, {0.14f, height, 0.14f});
}

/// A chimney of `height` standing on `base`, with its smoke at the top.
void Chimney(Ref<Object> body, Vector3 base, float height, float width, Color color) {
    const Ref<Object> chimney = body->AddChild("Chimney", base);
    Shapes::Add(chimney, "Stack", Shapes::Column(), color, {0, height / 2, 0}, {width, height, width});
    Shapes::Add(chimney, "Rim", Shapes::Column(), palette::kMachineDark, {0, height, 0},
                {width + 0.08f, 0.1f, width + 0.08f});
    // The smoke's holder sits at the top, so that the smoke's own place can be keyed from 0.
    const Ref<Object> smoke = chimney->AddChild("Top", {0, height, 0})->AddChild("Smoke");
    Shapes::Add(smoke, "Puff", Shapes::Ball(), palette::kWhiteTrim, {0, 0.22f, 0}, {0.45f, 0.4f, 0.45f});
    Shapes::Add(smoke, "Puff", Shapes::Ball(), palette::kWhiteTrim, {0.15f, 0.55f, 0.05f}, {0.32f, 0.3f, 0.32f});
}

/// A wheel standing upright across z, turning about z.
void Wheel(Ref<Object> body, std::string name, Vector3 centre, float size, Color rim) {
    const Ref<Object> wheel = body->AddChild(std::move(name), centre);
    Shapes::Add(wheel, "Rim", Shapes::Column(), rim, {}, {size, 0.08f, size}, {90, 0, 0});
    Shapes::Add(wheel, "Spoke", Shapes::Cube(), palette::kMetal, {0, 0, -0.05f}, {size * 0.9f, 0.1f, 0.04f});
    Shapes::Add(wheel, "Spoke", Shapes::Cube(), palette::kMetal, {0, 0, -0.05f}, {0.1f, size * 0.9f, 0.04f});
}

/// The frame that straddles the head of the belt, with the two heads that stamp on it: `head` is their size.
void PressFrame(Ref<Object> body, Color frame, Color heads, Vector3 head) {
    for (const float z : {-0.75f, 0.75f})
        Shapes::Stand(body, "Post", frame, {kPressX, kSlab, z}, {0.22f, kPressHeight - kSlab, 0.22f});
    Shapes::Stand(body, "Beam", frame, {kPressX, kPressHeight, 0}, {0.4f, 0.3f, 1.72f});
    for (const auto& [name, z] : {std::pair{Machines::kMovingPart1, -0.3f}, std::pair{Machines::kMovingPart2, 0.3f}}) {
        const Ref<Object> press = body->AddChild(name, {kPressX, 1.45f, z});
        Shapes::Stand(press, "Rod", palette::kMetal, {0, head.y, 0}, {0.09f, kPressHeight - 1.45f - head.y, 0.09f});
        Shapes::Stand(press, "Head", heads, {}, head);
    }
}

/// The sawing bench: the saw turns in a slot of the table under a yellow hood, a sawdust silo behind; the logs wait
/// at the far end of the table and the workers push them through the saw.
void SawBench(Ref<Object> body) {
    const float top = 0.95f;
    Shapes::Stand(body, "Table", palette::kWood, {-2.4f, top - 0.12f, 0}, {3.8f, 0.12f, 1.4f});
    for (const float x : {-4.15f, -0.65f})
        for (const float z : {-0.58f, 0.58f}) Leg(body, {x, kSlab, z}, top - 0.12f - kSlab);
    const Ref<Object> saw = body->AddChild("Saw", {-1.5f, top, 0});
    Shapes::Add(saw, "Blade", Shapes::Column(), palette::kMetal, {}, {1.0f, 0.05f, 1.0f}, {90, 0, 0});
    Shapes::Add(saw, "Hub", Shapes::Column(), palette::kMachineDark, {}, {0.22f, 0.09f, 0.22f}, {90, 0, 0});
    Shapes::Stand(body, "Hood", palette::kMachineBody, {-1.5f, top + 0.5f, 0}, {0.9f, 0.55f, 1.1f});
    Shapes::Add(body, "HoodTop", Shapes::Gable(), palette::kWarning, {-1.5f, top + 1.2f, 0}, {1.0f, 0.3f, 1.2f});
    Shapes::Stand(body, "Motor", palette::kMachineDark, {-3.3f, kSlab, 0}, {0.7f, 0.5f, 0.8f});
    const Ref<Object> silo = body->AddChild("Silo", {-3.6f, kSlab, 1.45f});
    Shapes::Add(silo, "Drum", Shapes::Column(), palette::kMachineBody, {0, 1.2f, 0}, {0.9f, 2.4f, 0.9f});
    Shapes::Add(silo, "Band", Shapes::Column(), palette::kMachineDark, {0, 1.8f, 0}, {0.94f, 0.12f, 0.94f});
    Shapes::Add(silo, "Cap", Shapes::Cone(), palette::kWarning, {0, 2.65f, 0}, {1.05f, 0.5f, 1.05f});
    // The logs lie on the table; each slides from its place to just past the saw.
    const Ref<Object> logs = body->AddChild(Machines::kLogs, {-0.9f, top + Pieces::kHeight / 2, 0});
    for (const float z : {-0.22f, 0.22f}) {
        const Ref<Object> log = logs->AddChild("Log", {-2.8f, 0, z});
        log->SetLocalScale({1.4f, 1, 1});
        Pieces::Build(log, Pieces::Kind::Wood);
        log->tag.clear();
    }
}

/// The planing shop: a low table with a turning drum, the extractor's tall bag and pipe, boards that the workers push
/// under the drum, and a rack of finished planks.
void Workshop(Ref<Object> body) {
    const float top = 0.8f;
    Shapes::Stand(body, "Table", palette::kMachineDark, {-2.4f, top - 0.1f, 0}, {3.8f, 0.1f, 1.2f});
    for (const float x : {-4.15f, -0.65f})
        for (const float z : {-0.5f, 0.5f}) Leg(body, {x, kSlab, z}, top - 0.1f - kSlab);
    for (const float z : {-0.55f, 0.55f})
        Shapes::Stand(body, "Cheek", palette::kShirtGreen, {-1.5f, top, z}, {0.7f, 0.8f, 0.12f});
    Shapes::Stand(body, "Bridge", palette::kShirtGreen, {-1.5f, top + 0.8f, 0}, {0.7f, 0.16f, 1.22f});
    Wheel(body, "Drum", {-1.5f, top + 0.55f, 0}, 0.5f, palette::kMetal);
    const Ref<Object> bag = body->AddChild("Extractor", {-3.9f, kSlab, 1.4f});
    Shapes::Stand(bag, "Pole", palette::kMachineDark, {}, {0.12f, 1.6f, 0.12f});
    Shapes::Add(bag, "Bag", Shapes::Ball(), palette::kWhiteTrim, {0, 2.3f, 0}, {0.9f, 1.4f, 0.9f});
    Shapes::Add(bag, "Pipe", Shapes::Cube(), palette::kMetal, {1.2f, 1.7f, -0.7f}, {2.6f, 0.16f, 0.16f}, {0, 28, -12});
    // Finished planks on a rack behind the table.
    const Ref<Object> rack = body->AddChild("Rack", {-2.6f, kSlab, 1.5f});
    for (int layer = 0; layer < 3; ++layer) {
        const Ref<Object> plank = rack->AddChild("Plank", {0, Pieces::kHeight * (static_cast<float>(layer) + 0.5f), 0});
        plank->SetLocalScale({2, 1, 1});
        Pieces::Build(plank, Pieces::Kind::Furniture);
        plank->tag.clear();
    }
    const Ref<Object> boards = body->AddChild(Machines::kLogs, {-0.9f, top + Pieces::kHeight / 2, 0});
    for (const float z : {-0.2f, 0.2f}) {
        const Ref<Object> board = boards->AddChild("Board", {-2.8f, 0, z});
        board->SetLocalScale({1.4f, 1, 0.9f});
        Pieces::Build(board, Pieces::Kind::Furniture);
        board->tag.clear();
    }
}

/// A brick kiln with a smoking chimney and a flywheel, and the press frame.
void Kiln(Ref<Object> body) {
    Shapes::Stand(body, "Oven", palette::kBrick, {-3.0f, kSlab, 0}, {2.2f, 1.9f, 2.4f});
    Shapes::Stand(body, "Band", palette::kBrickLight, {-3.0f, kSlab + 1.9f, 0}, {2.3f, 0.14f, 2.5f});
    Shapes::Add(body, "Mouth", Shapes::Cube(), palette::kInk, {-3.0f, kSlab + 0.55f, -1.2f}, {0.9f, 0.7f, 0.04f});
    Shapes::Add(body, "Glow", Shapes::Cube(), palette::kShirtOrange, {-3.0f, kSlab + 0.35f, -1.205f},
                {0.7f, 0.2f, 0.04f});
    Chimney(body, {-3.6f, kSlab + 2.04f, 0.6f}, 1.0f, 0.5f, palette::kBrickLight);
    Wheel(body, "Flywheel", {-2.4f, kSlab + 1.1f, -1.28f}, 0.9f, palette::kMachineDark);
    PressFrame(body, palette::kMachineBody, palette::kMachineDark, {0.42f, 0.22f, 0.34f});
}

/// Bottle kilns in a row, as many as `bottles`, in a tone of clay; the city-map bricks of one family share them.
void Bottles(Ref<Object> body, int bottles, Color clay, Color light) {
    const float step = 3.0f / static_cast<float>(bottles);
    const float size = bottles == 1 ? 1.9f : 1.7f - 0.25f * static_cast<float>(bottles);
    for (int i = 0; i < bottles; ++i) {
        const Vector3 at{-4.6f + step * (static_cast<float>(i) + 0.5f), kSlab, 0.1f};
        const Ref<Object> bottle = body->AddChild("Bottle", at);
        Shapes::Add(bottle, "Belly", Shapes::Ball(), clay, {0, size * 0.5f, 0}, {size, size * 1.1f, size});
        Shapes::Add(bottle, "Neck", Shapes::Column(), light, {0, size * 1.15f, 0},
                    {size * 0.4f, size * 0.6f, size * 0.4f});
        const Ref<Object> smoke = bottle->AddChild("Top", {0, size * 1.45f, 0})->AddChild("Smoke");
        Shapes::Add(smoke, "Puff", Shapes::Ball(), palette::kWhiteTrim, {0, 0.2f, 0}, {0.4f, 0.36f, 0.4f});
    }
    Shapes::Add(body, "Door", Shapes::Cube(), palette::kInk, {-1.6f - step / 2, kSlab + 0.3f, 0.1f - size / 2},
                {0.4f, 0.5f, 0.04f});
    Wheel(body, "Flywheel", {-1.75f, kSlab + 1.0f, 0.85f}, 0.8f, palette::kMachineDark);
    PressFrame(body, light, palette::kMachineDark, {0.42f, 0.22f, 0.34f});
}

/// A long, low tunnel kiln along x, its fan at the far end, with as many stacks as `stacks`.
void Tunnel(Ref<Object> body, int stacks, Color clay, Color light) {
    Shapes::Stand(body, "Base", palette::kMachineDark, {-3.0f, kSlab, 0}, {3.4f, 0.5f, 1.8f});
    Shapes::Add(body, "Vault", Shapes::Column(), clay, {-3.0f, kSlab + 0.85f, 0}, {1.6f, 3.4f, 1.6f}, {0, 0, 90});
    Shapes::Add(body, "Mouth", Shapes::Cube(), palette::kShirtOrange, {-1.29f, kSlab + 0.7f, 0}, {0.04f, 0.6f, 0.9f});
    for (int i = 0; i < stacks; ++i)
        Chimney(body, {-2.2f - 1.4f * static_cast<float>(i), kSlab + 1.3f, 0.35f}, 1.3f, 0.35f, light);
    Shapes::Stand(body, "FanHouse", palette::kMachineDark, {-4.65f, kSlab, 0}, {0.3f, 1.3f, 1.3f});
    const Ref<Object> fan = body->AddChild("Fan", {-4.85f, kSlab + 0.75f, 0});
    for (const float angle : {0.0f, 60.0f, 120.0f})
        Shapes::Add(fan, "Blade", Shapes::Cube(), palette::kMetal, {}, {0.04f, 1.1f, 0.16f}, {angle, 0, 0});
    PressFrame(body, palette::kMachineBody, clay, {0.42f, 0.22f, 0.34f});
}

/// A concrete plant: `silos` tall silos on legs feed a mixer whose paddle turns, before the heavy block press.
void Plant(Ref<Object> body, int silos, Color paint, Color heads) {
    for (int i = 0; i < silos; ++i) {
        const Ref<Object> silo = body->AddChild("Silo", {-3.9f + 1.15f * static_cast<float>(i), kSlab, 1.2f});
        for (const float x : {-0.35f, 0.35f}) Leg(silo, {x, 0, 0}, 1.0f);
        Shapes::Add(silo, "Funnel", Shapes::Cone(), palette::kMetal, {0, 0.85f, 0}, {1.0f, 0.5f, 1.0f}, {180, 0, 0});
        Shapes::Add(silo, "Drum", Shapes::Column(), paint, {0, 2.0f, 0}, {1.0f, 2.0f, 1.0f});
        Shapes::Add(silo, "Cap", Shapes::Cone(), palette::kMachineDark, {0, 3.2f, 0}, {1.04f, 0.4f, 1.04f});
    }
    Shapes::Stand(body, "Mixer", palette::kMachineDark, {-2.9f, kSlab, -0.45f}, {2.2f, 1.2f, 1.3f});
    Shapes::Stand(body, "Hopper", palette::kMetal, {-2.9f, kSlab + 1.2f, -0.45f}, {1.4f, 0.3f, 1.0f});
    const Ref<Object> paddle = body->AddChild("Paddle", {-2.9f, kSlab + 1.5f, -0.45f});
    Shapes::Stand(paddle, "Shaft", palette::kMachineDark, {}, {0.12f, 0.6f, 0.12f});
    Shapes::Add(paddle, "Blade", Shapes::Cube(), paint, {0, 0.6f, 0}, {1.1f, 0.1f, 0.18f});
    PressFrame(body, palette::kMachineDark, heads, {0.5f, 0.34f, 0.42f});
}

/// A glass furnace: `domes` round domes with glowing mouths, a tall flue, and the stamps that cut the panes.
void Furnace(Ref<Object> body, int domes, Color shell, Color glow) {
    const float size = domes == 1 ? 2.2f : 1.45f;
    for (int i = 0; i < domes; ++i) {
        const float x = domes == 1 ? -3.0f : -3.85f + 1.5f * static_cast<float>(i);
        Shapes::Add(body, "Dome", Shapes::Ball(), shell, {x, kSlab + size * 0.42f, 0}, {size, size, size});
        Shapes::Add(body, "Mouth", Shapes::Ball(), glow, {x, kSlab + 0.45f, -size * 0.42f}, {0.6f, 0.5f, 0.2f});
    }
    Chimney(body, {-4.3f, kSlab, 0.9f}, 3.0f, 0.32f, palette::kMetal);
    Wheel(body, "Fan", {-1.75f, kSlab + 1.2f, 0.95f}, 0.7f, palette::kRoofBlue);
    PressFrame(body, palette::kRoofBlue, palette::kWhiteTrim, {0.5f, 0.12f, 0.42f});
}

/// The steel mill: a blast furnace tower, a feed table where two rods slide towards the belt under two cutters, and
/// rollers turning.
void Mill(Ref<Object> body) {
    const Ref<Object> tower = body->AddChild("Tower", {-4.0f, kSlab, 0.8f});
    Shapes::Add(tower, "Shaft", Shapes::Column(), palette::kMachineDark, {0, 1.4f, 0}, {1.2f, 2.8f, 1.2f});
    Shapes::Add(tower, "Band", Shapes::Column(), palette::kWarning, {0, 2.0f, 0}, {1.26f, 0.16f, 1.26f});
    Shapes::Add(tower, "Top", Shapes::Cone(), palette::kMetal, {0, 3.05f, 0}, {1.0f, 0.5f, 1.0f});
    Shapes::Add(tower, "Tap", Shapes::Cube(), palette::kShirtOrange, {0, 0.35f, -0.61f}, {0.5f, 0.4f, 0.04f});
    Shapes::Stand(body, "Table", palette::kMetal, {-2.3f, kSlab, -0.1f}, {2.0f, kBeltTop - kSlab, 1.2f});
    for (const auto& [rod, z] : {std::pair{Machines::kRod1, -0.3f}, std::pair{Machines::kRod2, 0.3f}}) {
        const Ref<Object> bar = body->AddChild(rod, {-2.3f, kBeltTop + 0.08f, z});
        Shapes::Add(bar, "Bar", Shapes::Cube(), palette::kShirtOrange, {}, {1.4f, 0.16f, 0.16f});
    }
    for (const float x : {-3.0f, -1.8f}) Wheel(body, "Roller", {x, kBeltTop + 0.25f, -0.72f}, 0.5f, palette::kMetal);
    for (const float z : {-0.75f, 0.75f})
        Shapes::Stand(body, "Post", palette::kWarning, {kPressX, kSlab, z}, {0.22f, kPressHeight - kSlab, 0.22f});
    Shapes::Stand(body, "Beam", palette::kWarning, {kPressX, kPressHeight, 0}, {0.4f, 0.3f, 1.72f});
    for (const auto& [cutter, z] : {std::pair{Machines::kCutter1, -0.3f}, std::pair{Machines::kCutter2, 0.3f}}) {
        const Ref<Object> blade = body->AddChild(cutter, {kPressX, 1.25f, z});
        Shapes::Stand(blade, "Rod", palette::kMetal, {0, 0.3f, 0}, {0.09f, kPressHeight - 1.55f, 0.09f});
        Shapes::Stand(blade, "Blade", palette::kMetal, {}, {0.06f, 0.3f, 0.34f});
    }
}

/// A stone yard: a heap of rough stone, a mast whose jib swings over it, and two chisels at the belt.
void Quarry(Ref<Object> body) {
    const Color rock = Color::FromHex(0x8f8a80), light = Color::FromHex(0xb3ada1);
    const Vector3 heap[] = {
        {-3.6f, 0.5f, 0.2f}, {-2.8f, 0.4f, -0.4f}, {-3.2f, 0.35f, 0.9f}, {-4.3f, 0.35f, -0.5f}, {-3.4f, 1.0f, 0.3f}};
    for (int i = 0; i < 5; ++i) {
        const float size = i == 4 ? 0.8f : 1.0f;
        Shapes::Add(body, "Rock", Shapes::Ball(), i % 2 == 0 ? rock : light, heap[i] + Vector3{0, kSlab, 0},
                    {size * 1.2f, size, size});
    }
    const Ref<Object> mast = body->AddChild("Mast", {-2.2f, kSlab, 1.3f});
    Shapes::Stand(mast, "Pole", palette::kMachineBody, {}, {0.2f, 3.0f, 0.2f});
    const Ref<Object> jib = mast->AddChild("Jib", {0, 3.0f, 0});
    Shapes::Add(jib, "Arm", Shapes::Cube(), palette::kMachineBody, {-0.6f, 0.1f, 0}, {1.8f, 0.16f, 0.16f});
    Shapes::Add(jib, "Hook", Shapes::Cube(), palette::kMachineDark, {-1.3f, -0.35f, 0}, {0.06f, 0.7f, 0.06f});
    PressFrame(body, palette::kMachineDark, light, {0.26f, 0.34f, 0.26f});
}

/// The cement works: a mixer drum turning on its slanted axle, a silo, and two spouts that fill the sacks.
void CementWorks(Ref<Object> body) {
    Shapes::Stand(body, "Cradle", palette::kMachineDark, {-3.0f, kSlab, 0}, {2.2f, 0.6f, 1.2f});
    const Ref<Object> drum = body->AddChild("Drum", {-3.0f, kSlab + 1.35f, 0});
    drum->SetLocalEulerAngles({0, 0, 75});
    const Ref<Object> turn = drum->AddChild("Turn");
    Shapes::Add(turn, "Shell", Shapes::Column(), palette::kMachineBody, {}, {1.5f, 2.2f, 1.5f});
    Shapes::Add(turn, "Stripe", Shapes::Cube(), palette::kWarning, {0, 0, -0.72f}, {0.3f, 2.1f, 0.06f});
    Shapes::Add(turn, "Neck", Shapes::Cone(), palette::kMachineBody, {0, 1.4f, 0}, {1.1f, 0.6f, 1.1f});
    const Ref<Object> silo = body->AddChild("Silo", {-4.3f, kSlab, 1.2f});
    Shapes::Add(silo, "Drum", Shapes::Column(), palette::kConcrete, {0, 1.6f, 0}, {0.9f, 3.2f, 0.9f});
    Shapes::Add(silo, "Cap", Shapes::Ball(), palette::kConcrete, {0, 3.2f, 0}, {0.9f, 0.5f, 0.9f});
    PressFrame(body, palette::kConcrete, palette::kMachineDark, {0.3f, 0.4f, 0.3f});
}

/// The paint shop: a round vat whose paint shows on top (the surface is the machine's first layout), a mixer turning
/// in it, a pipe to the belt and cans of colour.
void PaintShop(Ref<Object> body) {
    Shapes::Add(body, "Vat", Shapes::Column(), palette::kWhiteTrim, {-2.8f, kSlab + 0.6f, 0}, {1.8f, 1.2f, 1.8f});
    Shapes::Add(body, "Hoop", Shapes::Column(), palette::kMachineDark, {-2.8f, kSlab + 0.9f, 0}, {1.86f, 0.12f, 1.86f});
    const Ref<Object> mixer = body->AddChild("Mixer", {-2.8f, kSlab + 1.2f, 0});
    Shapes::Stand(mixer, "Shaft", palette::kMachineDark, {}, {0.1f, 1.4f, 0.1f});
    Shapes::Add(mixer, "Arm", Shapes::Cube(), palette::kMetal, {0, 0.15f, 0}, {1.3f, 0.08f, 0.12f});
    Shapes::Stand(body, "Motor", palette::kShirtBlue, {-2.8f, kSlab + 2.6f, 0}, {0.5f, 0.35f, 0.5f});
    for (const float z : {-0.6f, 0.6f})
        Shapes::Stand(body, "Gantry", palette::kMachineDark, {-2.8f, kSlab, z * 1.7f}, {0.12f, 2.7f, 0.12f});
    Shapes::Stand(body, "Crossbar", palette::kMachineDark, {-2.8f, kSlab + 2.6f, 0}, {0.14f, 0.1f, 2.2f});
    Shapes::Add(body, "Pipe", Shapes::Cube(), palette::kMetal, {-1.55f, kSlab + 0.95f, 0}, {0.8f, 0.14f, 0.14f});
    const Color cans[] = {palette::kShirtPink, palette::kShirtBlue, palette::kHelmet};
    for (int i = 0; i < 3; ++i)
        Shapes::Add(body, "Can", Shapes::Column(), cans[i],
                    {-4.3f, kSlab + 0.25f, -0.6f + 0.6f * static_cast<float>(i)}, {0.4f, 0.5f, 0.4f});
}

const std::array<Kind, Pieces::kKinds>& Kinds() {
    using enum MachineType;
    static const std::array<Kind, Pieces::kKinds> kinds{{
        {Wood, "WOOD", SawBench, {{"Saw", {0, 0, 1}, 0.4f}}, {}},
        {Brick, "BRICK", Kiln, {{"Flywheel", {0, 0, 1}, 1.2f}}, {"Chimney/Top/Smoke"}},
        {Block,
         "BLOCK",
         [](Ref<Object> body) { Plant(body, 1, palette::kMachineBody, palette::kConcrete); },
         {{"Paddle", {0, 1, 0}, 1.5f}},
         {}},
        {Glass,
         "GLASS",
         [](Ref<Object> body) { Furnace(body, 1, Color::FromHex(0xa9c4dc), palette::kShirtOrange); },
         {{"Fan", {0, 0, 1}, 0.8f}},
         {"Chimney/Top/Smoke"}},
        {Metal, "STEEL", Mill, {{"Roller", {0, 0, 1}, 0.6f}}, {}},
        {Stone, "STONE", Quarry, {{"Mast/Jib", {0, 1, 0}, 8.0f}}, {}},
        {Paint, "PAINT", PaintShop, {{"Mixer", {0, 1, 0}, 1.0f}}, {}},
        {Furniture, "PLANK", Workshop, {{"Drum", {0, 0, 1}, 0.5f}}, {}},
        {Cement, "CEMENT", CementWorks, {{"Drum/Turn", {0, 1, 0}, 2.0f}}, {}},
        {Brick1_1,
         "BRICK",
         [](Ref<Object> body) { Bottles(body, 1, Color::FromHex(0xca4d0c), palette::kBrickLight); },
         {{"Flywheel", {0, 0, 1}, 1.0f}},
         {"Bottle/Top/Smoke"}},
        {Brick1_2,
         "BRICK",
         [](Ref<Object> body) { Bottles(body, 2, Color::FromHex(0x7d3000), palette::kWoodDark); },
         {{"Flywheel", {0, 0, 1}, 1.0f}},
         {"Bottle/Top/Smoke"}},
        {Brick1_3,
         "BRICK",
         [](Ref<Object> body) { Bottles(body, 3, Color::FromHex(0xf5945a), palette::kSoil); },
         {{"Flywheel", {0, 0, 1}, 1.0f}},
         {"Bottle/Top/Smoke"}},
        {Brick2_1,
         "TILE",
         [](Ref<Object> body) { Tunnel(body, 1, Color::FromHex(0xe8dcc4), palette::kKerb); },
         {{"Fan", {1, 0, 0}, 0.6f}},
         {"Chimney/Top/Smoke"}},
        {Brick2_2,
         "TILE",
         [](Ref<Object> body) { Tunnel(body, 2, Color::FromHex(0xa4497c), palette::kShirtPink); },
         {{"Fan", {1, 0, 0}, 0.6f}},
         {"Chimney/Top/Smoke"}},
        {Brick3_1,
         "BLOCK",
         [](Ref<Object> body) { Plant(body, 2, Color::FromHex(0xc9a086), palette::kMachineBody); },
         {{"Paddle", {0, 1, 0}, 1.5f}},
         {}},
        {Brick3_2,
         "BLOCK",
         [](Ref<Object> body) { Plant(body, 3, Color::FromHex(0xcc88ae), palette::kWhiteTrim); },
         {{"Paddle", {0, 1, 0}, 1.5f}},
         {}},
        {Glass2,
         "GLASS",
         [](Ref<Object> body) { Furnace(body, 2, Color::FromHex(0x8fe0b8), palette::kHelmet); },
         {{"Fan", {0, 0, 1}, 0.8f}},
         {"Chimney/Top/Smoke"}},
    }};
    return kinds;
}

/// `turns` full turns about `axis` in `seconds`, keyed every third of a turn so that no key is half a turn from
/// the next.
std::vector<ClipKey<Vector3>> Turn(Vector3 axis, int turns, float seconds) {
    std::vector<ClipKey<Vector3>> keys;
    const int steps = 3 * turns;
    for (int k = 0; k <= steps; ++k)
        keys.push_back(
            {seconds * static_cast<float>(k) / static_cast<float>(steps), axis * (-120.0f * static_cast<float>(k))});
    return keys;
}

/// One looping state that turns the body's parts and puffs its smoke, in one cycle as long as the slowest turn.
std::shared_ptr<const AnimatorController> Controller(const char* name, const std::vector<Spin>& spins,
                                                     const std::vector<const char*>& smoke) {
    float length = 1.2f;
    for (const Spin& spin : spins) length = std::max(length, spin.seconds);
    auto clip = std::make_shared<AnimationClip>(name, length, true);
    // A quick part turns as many whole times as fit in the cycle, so the loop has no seam.
    for (const Spin& spin : spins)
        clip->Rotate(spin.path,
                     Turn(spin.axis, std::max(1, static_cast<int>(std::round(length / spin.seconds))), length));
    for (const char* puff : smoke) {
        clip->Scale(puff, {{0, {0.8f, 0.8f, 0.8f}}, {length / 2, {1.15f, 1.15f, 1.15f}}, {length, {0.8f, 0.8f, 0.8f}}})
            .Move(puff, {{0, {}}, {length / 2, {0, 0.2f, 0}}, {length, {}}});
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Run", std::move(clip));
    return controller;
}

void Belt(Ref<Object> belt) {
    belt->tag = "Machine";
    const float length = kBeltEnd - kBeltStart, middle = (kBeltStart + kBeltEnd) / 2;
    const Ref<BoxCollider> collider = belt->Add<BoxCollider>();
    collider->SetSize({length, kBeltTop - kSlab, 1.2f});
    collider->SetCenter({middle, (kBeltTop + kSlab) / 2, 0});
    Shapes::Stand(belt, "Band", palette::kBelt, {middle, kBeltTop - 0.06f, 0}, {length, 0.06f, 1.0f});
    for (const float z : {-0.55f, 0.55f})
        Shapes::Stand(belt, "Rail", palette::kMetal, {middle, kBeltTop - 0.24f, z}, {length + 0.1f, 0.3f, 0.1f});
    for (int i = 0; i < 4; ++i)
        Shapes::Stand(belt, "Stand", palette::kMachineDark,
                      {kBeltStart + 0.3f + (length - 0.6f) * static_cast<float>(i) / 3, kSlab, 0},
                      {0.16f, kBeltTop - 0.24f - kSlab, 0.9f});
    // Cleats across the band show which way it runs.
    for (int i = 0; i < 5; ++i)
        Shapes::Add(belt, "Cleat", Shapes::Tile(), palette::kMachineDark,
                    {kBeltStart + 0.4f + 0.75f * static_cast<float>(i), kBeltTop + 0.003f, 0}, {0.08f, 1, 0.96f});
}

/// The cells, laid across the grid layer by layer, each turned so that its piece lies along z, then the plate they
/// stand on. The cells come first: a piece takes the cell whose number is its child index.
void OutputGrid(Ref<Object> grid) {
    const float width = kCellWidth * Machines::kGridColumns, length = kCellLength * Machines::kGridRows;
    for (int layer = 0; layer < Machines::kGridLayers; ++layer)
        for (int row = 0; row < Machines::kGridRows; ++row)
            for (int column = 0; column < Machines::kGridColumns; ++column) {
                const Vector3 at{(static_cast<float>(column) + 0.5f) * kCellWidth - width / 2,
                                 0.05f + Pieces::kHeight * (static_cast<float>(layer) + 0.5f),
                                 (static_cast<float>(row) + 0.5f) * kCellLength - length / 2};
                grid->AddChild("Cell", at)->SetLocalEulerAngles({0, 90, 0});
            }
    Shapes::Stand(grid, "Plate", palette::kMetal, {0, 0, 0}, {width + 0.15f, 0.05f, length + 0.15f});
}

/// A red board on two posts behind the grid that says the machine can make no more until pieces are taken.
void FullSign(Ref<Object> sign) {
    constexpr float kBoard = 1.25f;
    for (const float x : {-0.8f, 0.8f})
        Shapes::Stand(sign, "Post", palette::kMachineDark, {x, 0, 0}, {0.08f, kBoard, 0.08f});
    Shapes::Add(sign, "Board", Shapes::Cube(), palette::kWarning, {0, kBoard, -0.06f}, {2.0f, 0.7f, 0.08f});
    const Ref<Object> text = sign->AddChild("Text", {0, kBoard, -0.11f});
    const Ref<TextMesh> label = text->Add<TextMesh>();
    label->text = "FULL";
    label->size = 0.5f;
    label->color = palette::kWhiteTrim;
    sign->SetActive(false);
}

/// A 3D text of `size` at `at`, reading towards −z.
Ref<TextMesh> Label(Ref<Object> parent, std::string name, Vector3 at, std::string text, float size, Color color) {
    const Ref<TextMesh> label = parent->AddChild(std::move(name), at)->Add<TextMesh>();
    label->text = std::move(text);
    label->size = size;
    label->color = color;
    return label;
}

/// The input side: where pieces enter the machine, the container that the player fills and the signs that say
/// what it takes. Hidden on the machines that need no input.
void Input(Ref<Object> group, bool shown) {
    const Ref<Object> area = group->AddChild("InputArea", {-3.4f, 0, 0});
    area->AddChild("Entry", {0, 1.9f, 0});
    Shapes::Stand(area, "Hopper", palette::kMetal, {0, 1.7f, 0}, {0.9f, 0.35f, 0.9f});
    area->AddChild("Sink", {0, 1.2f, 0});
    area->SetActive(shown);

    // The player lays pieces from the container's origin towards −x and +z, so its mark lies on that side. The mark
    // belongs to the signs, which a machine that takes no input hides.
    const Vector3 centre{-2.6f, 0, -2.9f}, mark{-0.25f, 0, 0.85f};
    const float size = 1.9f;
    // The player's layers of pieces start half a piece above the container, which is lowered so they lie on the slab.
    const Ref<Object> container = group->AddChild("InputContainer", centre - mark - Vector3{0, 0.22f, 0});
    Marks::Trigger(container, "MachineInventory", {size, size});
    container->Get<BoxCollider>()->SetCenter({mark.x, 1, mark.z});

    const Ref<Object> signs = group->AddChild("InputSigns", centre);
    Label(signs, "Count", {1.15f, 2.05f, -0.65f}, "0/45", 0.3f, palette::kInk);
    Shapes::Stand(signs, "Post", palette::kMachineDark, {1.15f, kSlab, -0.6f}, {0.1f, 1.3f, 0.1f});
    const Ref<Object> icons = signs->AddChild("Icons", {1.15f, kSlab + 1.7f, -0.66f});
    icons->SetLocalEulerAngles({-90, 0, 0});
    Pieces::Icon(icons, Pieces::Kind::Wood, {}, 0.8f)->SetActive(false);
    Pieces::Icon(icons, Pieces::Kind::Brick, {}, 0.8f)->SetActive(false);
    Marks::Area(signs, "Mark", {0, kSlab, 0}, {size, size}, palette::kPad, palette::kMachineBody, 0.14f);
    if (!shown) {
        container->SetActive(false);
        signs->SetActive(false);
    }
}

/// What every machine shares around its body: the layouts, input, belt, grid, zone, crew, floor and name.
void Frame(Ref<Object> root, Pieces::Kind piece, const char* label, bool modular) {
    const Ref<Object> group = root->ChildAt(Machines::kGroup);
    Input(group, modular);
    Belt(group->AddChild("Belt"));
    OutputGrid(group->AddChild("OutputGrid", {Machines::kGridX, kSlab, 0}));
    group->AddChild("Pieces");
    FullSign(group->AddChild("FullSign", {Machines::kGridX, kSlab, 2.3f}));

    // The output zone covers the grid and reaches into the aisle, where the player stands to take pieces.
    const float zoneX = Machines::kGridX + 0.55f;
    const Ref<Object> zone = root->AddChild("OutputZone", {zoneX, 0, 0});
    Marks::Trigger(zone, "MaterialZone", {2.4f, 4.2f});
    if (modular) {
        // The zone names the type its machine was given; the label comes first, where the zone looks for it.
        const Ref<Object> sign = zone->AddChild("TypeSign", {0, kSlab + Marks::kLift, -1.6f});
        Shapes::Add(sign, "Plate", Shapes::Tile(), palette::kMachineBody, {0, 0.005f, 0}, {2.1f, 1, 0.55f});
        const Ref<TextMesh> type = Label(sign, "Type", {0, 0.02f, 0}, "", 0.36f, palette::kInk);
        type->Owner()->SetLocalEulerAngles({90, 0, 0});
    }
    // The border is drawn in the colour of what the zone gives, and its badge stands at the end nearest the camera,
    // where the pieces piling up on the grid do not cover it.
    Marks::Area(zone, "Mark", {0.0f, kSlab, 0}, {2.4f, 4.2f}, palette::kPad,
                modular ? palette::kMachineBody : Pieces::ColorOf(piece), 0.16f);
    if (!modular) Pieces::Icon(zone, piece, {0.62f, kSlab + Marks::kLift, -1.5f}, 1.0f);
    zone->AddChild("Hint", {0, 2.5f, 0})->SetActive(false);

    root->AddChild("Workers");

    // The floor slab, and its surface: made pieces slide off the belt until they find ground under them, then fly
    // to their cells. A trigger, so that it stops no one walking over the low slab.
    const float depth = modular ? 6.4f : 4.6f, middle = modular ? -0.9f : 0.0f;
    const Ref<Object> floor = root->AddChild("Floor");
    Shapes::Stand(floor, "Slab", palette::kConcrete, {-0.6f, 0, middle}, {8.6f, kSlab, depth});
    const Ref<BoxCollider> surface = floor->Add<BoxCollider>();
    surface->SetTrigger(true);
    surface->SetCenter({-0.6f, kSlab / 2, middle});
    surface->SetSize({8.6f, kSlab, depth});

    const Ref<Object> post = root->AddChild("NamePost", {-4.4f, kSlab, modular ? -2.6f : -2.0f});
    Shapes::Stand(post, "Pole", palette::kMachineDark, {}, {0.1f, 1.4f, 0.1f});
    Shapes::Stand(post, "Board", palette::kMachineBody, {0, 1.4f, 0}, {1.6f, 0.5f, 0.08f});
    // Named on both faces: on a turned pad the machine turns round, post and all.
    Label(post, "Name", {0, 1.65f, -0.05f}, label, 0.34f, palette::kInk);
    Label(post, "Back", {0, 1.65f, 0.05f}, label, 0.34f, palette::kInk)->Owner()->SetLocalEulerAngles({0, 180, 0});

    // High enough that the crew working below it stays in view.
    // Of two panels that meet on the screen, the one whose zone the player stands nearer shows.
    UpgradePanel::Build(root->AddChild("UpgradePanel", {-1.5f, 4.2f, 0}), {}).root->Get<PanelFade>()->place = zone;
}

void Workers(Ref<Object> root, const Crew& places) {
    const Ref<Object> crew = root->ChildAt(Machines::kCrew);
    for (const auto& [place, heading] : places) {
        const Ref<Object> worker = Copy(Templates::Load("Main/Worker"), crew);
        worker->SetLocalPosition(place);
        worker->SetLocalEulerAngles({0, heading, 0});
    }
}

/// The layouts for one to six workers, each with a spawn point per lane at `lanes`.
void Layouts(Ref<Object> machine, const std::vector<Vector3>& lanes) {
    for (int workers = 1; workers <= 6; ++workers) {
        const Ref<Object> layout = machine->AddChild("Layout" + std::to_string(workers));
        const Ref<Object> points = layout->AddChild("SpawnPoints");
        for (const Vector3& lane : lanes) points->AddChild("Lane", lane);
    }
}

std::vector<Vector3> LanesOf(Machines::Drive drive) {
    switch (drive) {
        case Machines::Drive::Saw:
        case Machines::Drive::Planer: return {{-0.9f, 1.15f, 0}};
        case Machines::Drive::Vat: return {{-1.0f, kOnBelt, 0}};
        default: return {{kPressX, kOnBelt, -0.3f}, {kPressX, kOnBelt, 0.3f}};
    }
}

}  // namespace

Machines::Drive Machines::DriveOf(MachineType type) {
    switch (type) {
        case MachineType::Wood: return Drive::Saw;
        case MachineType::Furniture: return Drive::Planer;
        case MachineType::Brick:
        case MachineType::Brick1_1:
        case MachineType::Brick1_2:
        case MachineType::Brick1_3:
        case MachineType::Brick2_1:
        case MachineType::Brick2_2: return Drive::Press;
        case MachineType::Block:
        case MachineType::Brick3_1:
        case MachineType::Brick3_2: return Drive::BlockPress;
        case MachineType::Metal: return Drive::Mill;
        case MachineType::Paint: return Drive::Vat;
        case MachineType::Glass:
        case MachineType::Glass2:
        case MachineType::Stone:
        case MachineType::Cement: return Drive::Stamp;
    }
    return Drive::Stamp;
}

std::string Machines::PathOf(MachineType type) { return "Machine/" + std::string(NameOf(type)) + "Machine"; }

void Machines::Build(Ref<Object> root, MachineType type) {
    const Kind& kind = *std::ranges::find(Kinds(), type, &Kind::type);
    const Drive drive = DriveOf(type);
    const Ref<Object> group = root->AddChild("Group");
    const Ref<Object> body = group->AddChild("Body");
    kind.body(body);
    body->Add<Animator>(Controller(kind.label, kind.spins, kind.smoke));

    const Ref<Object> machine = group->AddChild("Machine");
    Layouts(machine, LanesOf(drive));
    if (drive == Drive::Vat) {
        // The paint's surface in the vat is the first layout's own mesh, which the machine tints.
        machine->ChildAt(0)->Add<MeshRenderer>(
            Shapes::Sized(Shapes::Column(), {1.7f, 0.04f, 1.7f}, {-2.8f, kSlab + 1.2f, 0}),
            Materials::Of(Pieces::ColorOf(Pieces::Kind::Paint)));
    }
    Frame(root, Pieces::Of(type), kind.label, false);
    Workers(root, drive == Drive::Saw || drive == Drive::Planer || drive == Drive::Vat ? kBenchCrew : kPressCrew);
}

void Machines::Modular(Ref<Object> root) {
    const Ref<Object> group = root->AddChild("Group");
    const Ref<Object> body = group->AddChild("Body");
    Shapes::Stand(body, "Housing", palette::kRoofBlue, {-2.6f, kSlab, 0}, {2.4f, 1.6f, 2.0f});
    Shapes::Stand(body, "Lid", palette::kWhiteTrim, {-2.6f, kSlab + 1.6f, 0}, {2.5f, 0.12f, 2.1f});
    Shapes::Add(body, "Window", Shapes::Cube(), palette::kShirtOrange, {-2.6f, kSlab + 0.9f, -1.01f},
                {1.2f, 0.4f, 0.04f});
    Wheel(body, "Gear", {-1.9f, kSlab + 1.1f, 1.05f}, 0.7f, palette::kMachineBody);
    for (const float z : {-0.9f, 0.9f})
        Shapes::Stand(body, "Post", palette::kMachineDark, {kPressX, kSlab, z}, {0.2f, kPressHeight - kSlab, 0.2f});
    Shapes::Stand(body, "Beam", palette::kMachineDark, {kPressX, kPressHeight, 0}, {0.36f, 0.26f, 2.0f});
    body->Add<Animator>(Controller("MODULAR", {{"Gear", {0, 0, 1}, 1.0f}}, {}));

    // Layout n stamps on n lanes spread across the belt; its heads show with it.
    const Ref<Object> machine = group->AddChild("Machine");
    for (int lanes = 1; lanes <= 6; ++lanes) {
        const Ref<Object> layout = machine->AddChild("Layout" + std::to_string(lanes));
        const Ref<Object> points = layout->AddChild("SpawnPoints");
        const float step = 0.9f / static_cast<float>(lanes);
        for (int lane = 0; lane < lanes; ++lane) {
            const float z = -0.45f + step * (static_cast<float>(lane) + 0.5f);
            points->AddChild("Lane", {kPressX, kOnBelt, z});
            const Ref<Object> head = layout->AddChild("Head", {kPressX, 1.35f, z});
            Shapes::Stand(head, "Rod", palette::kMetal, {0, 0.2f, 0}, {0.06f, kPressHeight - 1.55f, 0.06f});
            Shapes::Stand(head, "Stamp", palette::kMachineBody, {}, {0.4f, 0.2f, step * 0.8f});
        }
        layout->SetActive(false);
    }
    Frame(root, Pieces::Kind::Wood, "MACHINE", true);
    Workers(root, kPressCrew);
}

void Machines::Register() {
    for (const MachineType type : kMembers<MachineType>)
        Templates::Register(PathOf(type), [type](Ref<Object> root) { Build(root, type); });
    Templates::Register(kModularPath, Modular);
}

}  // namespace content
