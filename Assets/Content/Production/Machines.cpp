#include "Content/Production/Machines.h"

#include <memory>
#include <string>
#include <vector>

#include "Content/Parts/Shapes.h"
#include "Content/Production/Marks.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/TextMesh.h"

namespace content {

using namespace engine;

namespace {

constexpr float kSlab = 0.08f;
constexpr float kBeltTop = 0.68f;
constexpr float kBeltStart = -1.3f;
constexpr float kBeltEnd = 2.6f;
constexpr float kCellWidth = 0.45f;
constexpr float kCellLength = 0.85f;

/// What sets one kind of machine apart from another.
struct Kind {
    Pieces::Kind piece;
    const char* label;
    /// The lanes' spawn points, in the machine's space.
    std::vector<Vector3> lanes;
    /// Where the four workers stand and which way they face (degrees about y).
    std::vector<std::pair<Vector3, float>> crew;
    void (*body)(Ref<Object> body);
    std::shared_ptr<const AnimatorController> (*controller)();
};

/// One looping state that turns the body's moving part.
std::shared_ptr<const AnimatorController> Looping(AnimationClipPtr clip) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Run", std::move(clip));
    return controller;
}

/// A full turn about z in `seconds`, in thirds so that no key is half a turn from the next.
std::vector<ClipKey<Vector3>> Spin(float seconds) {
    return {{0, {0, 0, 0}}, {seconds / 3, {0, 0, -120}}, {seconds * 2 / 3, {0, 0, -240}}, {seconds, {0, 0, -360}}};
}

std::shared_ptr<const AnimatorController> SawController() {
    static const auto controller = [] {
        auto clip = std::make_shared<AnimationClip>("Saw", 0.4f, true);
        clip->Rotate("Saw", Spin(0.4f));
        return Looping(clip);
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> KilnController() {
    static const auto controller = [] {
        auto clip = std::make_shared<AnimationClip>("Kiln", 1.2f, true);
        clip->Rotate("Flywheel", Spin(1.2f))
            .Scale("Chimney/Smoke",
                   {{0, {0.8f, 0.8f, 0.8f}}, {0.6f, {1.15f, 1.15f, 1.15f}}, {1.2f, {0.8f, 0.8f, 0.8f}}})
            .Move("Chimney/Smoke", {{0, {0, 1.0f, 0}}, {0.6f, {0, 1.2f, 0}}, {1.2f, {0, 1.0f, 0}}});
        return Looping(clip);
    }();
    return controller;
}

void Leg(Ref<Object> parent, Vector3 base, float height) {
    Shapes::Stand(parent, "Leg", palette::kMachineDark, base, {0.14f, height, 0.14f});
}

/// A sawing bench: the saw turns in a slot of the table under a yellow hood, a motor at the far end, logs waiting.
void SawBench(Ref<Object> body) {
    const float top = 0.95f;
    Shapes::Stand(body, "Table", palette::kWood, {-2.1f, top - 0.12f, 0}, {3.4f, 0.12f, 1.4f});
    for (const float x : {-3.65f, -0.55f})
        for (const float z : {-0.58f, 0.58f}) Leg(body, {x, kSlab, z}, top - 0.12f - kSlab);
    const Ref<Object> saw = body->AddChild("Saw", {-1.5f, top, 0});
    Shapes::Add(saw, "Blade", Shapes::Column(), palette::kMetal, {}, {1.0f, 0.05f, 1.0f}, {90, 0, 0});
    Shapes::Add(saw, "Hub", Shapes::Column(), palette::kMachineDark, {}, {0.22f, 0.09f, 0.22f}, {90, 0, 0});
    Shapes::Stand(body, "Hood", palette::kMachineBody, {-1.5f, top + 0.25f, 0}, {1.0f, 0.75f, 0.7f});
    Shapes::Add(body, "HoodTop", Shapes::Gable(), palette::kWarning, {-1.5f, top + 1.15f, 0}, {1.1f, 0.3f, 0.8f});
    Shapes::Stand(body, "Motor", palette::kMachineDark, {-3.1f, top, 0}, {0.7f, 0.5f, 0.8f});
    // A sawdust silo behind the bench gives the mill its outline from afar.
    const Ref<Object> silo = body->AddChild("Silo", {-3.2f, kSlab, 1.35f});
    Shapes::Add(silo, "Drum", Shapes::Column(), palette::kMachineBody, {0, 1.2f, 0}, {1.0f, 2.4f, 1.0f});
    Shapes::Add(silo, "Band", Shapes::Column(), palette::kMachineDark, {0, 1.8f, 0}, {1.04f, 0.12f, 1.04f});
    Shapes::Add(silo, "Cap", Shapes::Cone(), palette::kWarning, {0, 2.65f, 0}, {1.15f, 0.5f, 1.15f});
    Shapes::Add(silo, "Chute", Shapes::Cube(), palette::kMetal, {0.75f, 1.9f, -0.6f}, {0.18f, 0.18f, 1.3f},
                {0, -35, 25});
    // The day's logs, waiting at the far end of the bench.
    const Ref<Object> logs = body->AddChild("Logs", {-4.35f, kSlab, 0});
    for (int i = 0; i < 3; ++i) {
        const Ref<Object> log = logs->AddChild("Log", {0, Pieces::kHeight / 2, 0.42f * (static_cast<float>(i) - 1)});
        log->SetLocalEulerAngles({0, 90, 0});
        log->SetLocalScale({1.4f, 1, 1});
        Pieces::Build(log, Pieces::Kind::Wood);
        log->tag.clear();
    }
    const Ref<Object> top3 = logs->AddChild("Log", {0, Pieces::kHeight * 1.35f, -0.21f});
    top3->SetLocalEulerAngles({0, 90, 0});
    top3->SetLocalScale({1.4f, 1, 1});
    Pieces::Build(top3, Pieces::Kind::Wood);
    top3->tag.clear();
}

/// A brick kiln with a smoking chimney and a flywheel, and a press frame whose two heads stamp on the belt.
void Kiln(Ref<Object> body) {
    Shapes::Stand(body, "Oven", palette::kBrick, {-2.6f, kSlab, 0}, {2.2f, 1.9f, 2.4f});
    Shapes::Stand(body, "Band", palette::kBrickLight, {-2.6f, kSlab + 1.9f, 0}, {2.3f, 0.14f, 2.5f});
    Shapes::Add(body, "Mouth", Shapes::Cube(), palette::kInk, {-2.6f, kSlab + 0.55f, -1.2f}, {0.9f, 0.7f, 0.04f});
    Shapes::Add(body, "Glow", Shapes::Cube(), palette::kShirtOrange, {-2.6f, kSlab + 0.35f, -1.205f},
                {0.7f, 0.2f, 0.04f});
    const Ref<Object> chimney = body->AddChild("Chimney", {-3.2f, kSlab + 2.04f, 0.6f});
    Shapes::Add(chimney, "Stack", Shapes::Column(), palette::kBrickLight, {0, 0.5f, 0}, {0.5f, 1.0f, 0.5f});
    const Ref<Object> smoke = chimney->AddChild("Smoke", {0, 1.0f, 0});
    Shapes::Add(smoke, "Puff", Shapes::Ball(), palette::kWhiteTrim, {0, 0.22f, 0}, {0.45f, 0.4f, 0.45f});
    Shapes::Add(smoke, "Puff", Shapes::Ball(), palette::kWhiteTrim, {0.15f, 0.55f, 0.05f}, {0.32f, 0.3f, 0.32f});
    const Ref<Object> wheel = body->AddChild("Flywheel", {-2.2f, kSlab + 1.1f, -1.28f});
    Shapes::Add(wheel, "Rim", Shapes::Column(), palette::kMachineDark, {}, {0.9f, 0.08f, 0.9f}, {90, 0, 0});
    Shapes::Add(wheel, "Spoke", Shapes::Cube(), palette::kMetal, {0, 0, -0.05f}, {0.8f, 0.1f, 0.04f});

    // The press frame straddles the head of the belt.
    const float x = -0.75f, height = 2.3f;
    for (const float z : {-0.75f, 0.75f})
        Shapes::Stand(body, "Post", palette::kMachineBody, {x, kSlab, z}, {0.22f, height - kSlab, 0.22f});
    Shapes::Stand(body, "Beam", palette::kMachineBody, {x, height, 0}, {0.4f, 0.3f, 1.72f});
    for (const auto& [name, z] : {std::pair{Machines::kMovingPart1, -0.3f}, std::pair{Machines::kMovingPart2, 0.3f}}) {
        const Ref<Object> press = body->AddChild(name, {x, 1.45f, z});
        Shapes::Stand(press, "Rod", palette::kMetal, {0, 0.2f, 0}, {0.09f, 0.7f, 0.09f});
        Shapes::Stand(press, "Head", palette::kMachineDark, {0, 0, 0}, {0.42f, 0.22f, 0.34f});
    }
}

const Kind& WoodKind() {
    static const Kind kind{
        .piece = Pieces::Kind::Wood,
        .label = "WOOD",
        .lanes = {{-0.9f, 1.15f, 0}},
        .crew = {{{-2.9f, kSlab, -1.05f}, 0},
                 {{-2.0f, kSlab, -1.05f}, 0},
                 {{-2.9f, kSlab, 1.05f}, 180},
                 {{-2.0f, kSlab, 1.05f}, 180}},
        .body = SawBench,
        .controller = SawController,
    };
    return kind;
}

const Kind& BrickKind() {
    static const Kind kind{
        .piece = Pieces::Kind::Brick,
        .label = "BRICK",
        .lanes = {{-0.75f, kBeltTop + Pieces::kHeight / 2, -0.3f}, {-0.75f, kBeltTop + Pieces::kHeight / 2, 0.3f}},
        .crew = {{{-1.4f, kSlab, -1.25f}, 20},
                 {{-0.1f, kSlab, -1.1f}, -20},
                 {{-1.4f, kSlab, 1.25f}, 160},
                 {{-0.1f, kSlab, 1.1f}, 200}},
        .body = Kiln,
        .controller = KilnController,
    };
    return kind;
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

/// The cells, laid across the grid layer by layer, each turned so that its piece lies along z.
void OutputGrid(Ref<Object> grid) {
    const float width = kCellWidth * Machines::kGridColumns, length = kCellLength * Machines::kGridRows;
    Shapes::Stand(grid, "Plate", palette::kMetal, {0, 0, 0}, {width + 0.15f, 0.05f, length + 0.15f});
    for (int layer = 0; layer < Machines::kGridLayers; ++layer)
        for (int row = 0; row < Machines::kGridRows; ++row)
            for (int column = 0; column < Machines::kGridColumns; ++column) {
                const Vector3 at{(static_cast<float>(column) + 0.5f) * kCellWidth - width / 2,
                                 0.05f + Pieces::kHeight * (static_cast<float>(layer) + 0.5f),
                                 (static_cast<float>(row) + 0.5f) * kCellLength - length / 2};
                grid->AddChild("Cell", at)->SetLocalEulerAngles({0, 90, 0});
            }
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

/// The input side, for kinds that take pieces in: where the player drops them, and the signs that say which.
void Input(Ref<Object> group) {
    const Ref<Object> area = group->AddChild("InputArea", {-2.6f, 0, 0});
    area->AddChild("Entry", {0, 2.3f, -0.6f});
    Shapes::Stand(area, "Hopper", palette::kMetal, {0, 2.1f, -0.6f}, {0.8f, 0.35f, 0.6f});
    area->AddChild("Sink", {0, 1.2f, 0});

    const Ref<Object> container = group->AddChild("InputContainer", {-2.6f, 0, -2.0f});
    Marks::Trigger(container, "MachineInventory", {2.0f, 1.0f});
    Marks::Area(container, "Mark", {}, {2.0f, 1.0f}, palette::kPad, palette::kZoneMark, 0.08f);
    container->SetActive(false);

    const Ref<Object> signs = group->AddChild("InputSigns", {-2.6f, 0, -2.0f});
    Shapes::Stand(signs, "Post", palette::kMachineDark, {0.9f, 0, 0.3f}, {0.08f, 1.0f, 0.08f});
    const Ref<Object> count = signs->AddChild("Count", {0.9f, 1.2f, 0.3f});
    count->Add<TextMesh>()->size = 0.4f;
    const Ref<Object> icons = signs->AddChild("Icons");
    Pieces::Icon(icons, Pieces::Kind::Wood, {}, 0.8f);
    Pieces::Icon(icons, Pieces::Kind::Brick, {}, 0.8f)->SetActive(false);
    signs->SetActive(false);
}

void Build(Ref<Object> root, const Kind& kind) {
    const Ref<Object> group = root->AddChild("Group");
    const Ref<Object> body = group->AddChild("Body");
    kind.body(body);
    body->Add<Animator>(kind.controller());

    // The layouts for one to six workers; every lane's spawn point is the same whoever works it.
    const Ref<Object> machine = group->AddChild("Machine");
    for (int workers = 1; workers <= 6; ++workers) {
        const Ref<Object> layout = machine->AddChild("Layout" + std::to_string(workers));
        const Ref<Object> points = layout->AddChild("SpawnPoints");
        for (const Vector3& lane : kind.lanes) points->AddChild("Lane", lane);
    }
    Input(group);
    Belt(group->AddChild("Belt"));
    OutputGrid(group->AddChild("OutputGrid", {Machines::kGridX, kSlab, 0}));
    group->AddChild("Pieces");
    FullSign(group->AddChild("FullSign", {Machines::kGridX, kSlab, 2.3f}));

    // The output zone covers the grid and reaches into the aisle, where the player stands to take pieces.
    const float zoneX = Machines::kGridX + 0.55f;
    const Ref<Object> zone = root->AddChild("OutputZone", {zoneX, 0, 0});
    Marks::Trigger(zone, "MaterialZone", {2.4f, 4.2f});
    Marks::Area(zone, "Mark", {0.0f, kSlab, 0}, {2.4f, 4.2f}, palette::kPad, palette::kZoneMark);
    Pieces::Icon(zone, kind.piece, {0.75f, kSlab + Marks::kLift, -1.55f}, 0.8f);
    zone->AddChild("Hint", {0, 2.5f, 0})->SetActive(false);

    const Ref<Object> crew = root->AddChild("Workers");
    for (const auto& [place, heading] : kind.crew) {
        const Ref<Object> worker = Copy(Templates::Load("Main/Worker"), crew);
        worker->SetLocalPosition(place);
        worker->SetLocalEulerAngles({0, heading, 0});
    }

    Shapes::Stand(root, "Floor", palette::kConcrete, {-0.6f, 0, 0}, {8.6f, kSlab, 4.6f});

    const Ref<Object> post = root->AddChild("NamePost", {-4.4f, kSlab, -2.0f});
    Shapes::Stand(post, "Pole", palette::kMachineDark, {}, {0.1f, 1.4f, 0.1f});
    Shapes::Stand(post, "Board", palette::kMachineBody, {0, 1.4f, 0}, {1.6f, 0.5f, 0.08f});
    const Ref<Object> name = post->AddChild("Name", {0, 1.65f, -0.05f});
    const Ref<TextMesh> label = name->Add<TextMesh>();
    label->text = kind.label;
    label->size = 0.34f;
    label->color = palette::kInk;

    root->AddChild("UpgradePanel", {-1.5f, 3.2f, 0});
}

}  // namespace

void Machines::Wood(Ref<Object> root) { Build(root, WoodKind()); }

void Machines::Brick(Ref<Object> root) { Build(root, BrickKind()); }

void Machines::Register() {
    Templates::Register(kWoodPath, Wood);
    Templates::Register(kBrickPath, Brick);
}

}  // namespace content
