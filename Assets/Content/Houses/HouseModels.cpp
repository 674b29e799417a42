#include "Content/Houses/HouseModels.h"

#include <vector>

#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"

namespace content {

using namespace engine;

namespace {

using Opening = Walls::Opening;

constexpr float kDoorWidth = 1.4f;
constexpr float kWindowWidth = 1.2f;
constexpr float kSill = 0.7975f;
constexpr float kLintel = 2.3925f;

/// The openings of one storey: a door in the middle of the front of the ground storey, a window there above, a
/// window either side of it, one in each side wall and two at the back.
struct Openings {
    std::vector<Opening> front, side, back;

    Openings(float width, float sideLength, bool door) {
        const float middle = width / 2;
        front = {{1.0f, 1.0f + kWindowWidth, kSill, kLintel},
                 {width - 1.0f - kWindowWidth, width - 1.0f, kSill, kLintel},
                 door ? Opening{middle - kDoorWidth / 2, middle + kDoorWidth / 2, 0, kLintel}
                      : Opening{middle - kWindowWidth / 2, middle + kWindowWidth / 2, kSill, kLintel}};
        side = {{sideLength / 2 - kWindowWidth / 2, sideLength / 2 + kWindowWidth / 2, kSill, kLintel}};
        back = {front[0], front[1]};
    }
};

/// The four walls, front first, then clockwise seen from above, each on the centre line of its pieces.
std::vector<Walls::Run> Runs(const HouseModels::Design& design, const Openings& holes) {
    const float w = design.width / 2, d = design.depth / 2, t = design.walls.depth;
    const Vector3 c = HouseModels::kCentre;
    const float side = design.depth - 2 * t;
    return {
        {c + Vector3{-w, 0, -d + t / 2}, {1, 0, 0}, design.width, holes.front},
        {c + Vector3{w - t / 2, 0, -d + t}, {0, 0, 1}, side, holes.side},
        {c + Vector3{w, 0, d - t / 2}, {-1, 0, 0}, design.width, holes.back},
        {c + Vector3{-w + t / 2, 0, d - t}, {0, 0, -1}, side, holes.side},
    };
}

Ref<Object> Group(Ref<Object> root, std::string name, std::string tag) {
    const Ref<Object> group = root->AddChild(std::move(name));
    group->tag = std::move(tag);
    return group;
}

/// A window in a wall: a white frame with a cross, around a pane of glass.
void Window(Ref<Object> group, Vector3 centre, Vector3 direction, float wallDepth) {
    const Ref<Object> slot = Walls::Slot(group, Shapes::Cube(), palette::kWhiteTrim, centre, direction,
                                         {kWindowWidth + 0.2f, 0.12f, wallDepth + 0.1f});
    // The slot's own piece is the sill; the frame's bars and the pane follow it.
    const Ref<Object> sill = slot->ChildAt(0);
    sill->SetLocalPosition({0, -(kLintel - kSill) / 2 - 0.02f, -0.05f});
    const float h = kLintel - kSill, w = kWindowWidth;
    const Ref<Object> frame = slot->AddChild("Frame");
    for (float side : {-1.0f, 1.0f})
        Shapes::Add(frame, "Jamb", Shapes::Cube(), palette::kWhiteTrim, {side * (w / 2 - 0.05f), 0, 0},
                    {0.1f, h, wallDepth * 0.6f});
    Shapes::Add(frame, "Head", Shapes::Cube(), palette::kWhiteTrim, {0, h / 2 - 0.05f, 0}, {w, 0.1f, wallDepth * 0.6f});
    Shapes::Add(frame, "Mullion", Shapes::Cube(), palette::kWhiteTrim, {0, 0, 0}, {0.07f, h, 0.1f});
    Shapes::Add(frame, "Transom", Shapes::Cube(), palette::kWhiteTrim, {0, 0.1f, 0}, {w, 0.07f, 0.1f});
    Shapes::Add(slot, "Pane", Shapes::Cube(), Materials::Glass(), {0, 0, 0.02f}, {w - 0.1f, h - 0.1f, 0.04f});
}

void Door(Ref<Object> group, Vector3 foot, Vector3 direction, float wallDepth) {
    const float h = kLintel;
    const Ref<Object> slot = Walls::Slot(group, Shapes::Cube(), palette::kWoodDark, foot + Vector3{0, h / 2, 0},
                                         direction, {kDoorWidth - 0.1f, h - 0.05f, 0.12f});
    Shapes::Add(slot, "Knob", Shapes::Cube(), palette::kHelmet, {0.45f, -0.1f, -0.09f}, {0.1f, 0.1f, 0.06f});
    Shapes::Add(slot, "Trim", Shapes::Cube(), palette::kWhiteTrim, {0, h / 2 + 0.06f, -0.02f},
                {kDoorWidth + 0.2f, 0.14f, wallDepth + 0.1f});
    Shapes::Add(slot, "Step", Shapes::Block(), palette::kConcrete, {0, -h / 2 + 0.06f, -wallDepth / 2 - 0.3f},
                {kDoorWidth + 0.4f, 0.12f, 0.6f});
}

/// A storey of walls and trim at height `foot`, as courses of the walls' group and pieces of the trim group.
void LayStorey(Ref<Object> walls, Ref<Object> trim, const HouseModels::Design& design, float foot, bool door) {
    const Openings holes(design.width, design.depth - 2 * design.walls.depth, door);
    // The runs start at the storey's foot, and the openings are measured from there.
    std::vector<Walls::Run> runs = Runs(design, holes);
    for (Walls::Run& run : runs) run.start.y += foot;
    // Each door and window follows the course that closes over it, so that a house of one group rises evenly.
    std::vector<std::pair<const Walls::Run*, const Opening*>> waiting;
    for (const Walls::Run& run : runs)
        for (const Opening& hole : run.openings) waiting.emplace_back(&run, &hole);
    const int courses = static_cast<int>(HouseModels::kStorey / design.walls.course + 0.5f);
    for (int course = 0; course < courses; ++course) {
        const float low = static_cast<float>(course) * design.walls.course;
        Walls::LayCourse(walls, design.walls, runs, course, low);
        std::erase_if(waiting, [&](const auto& entry) {
            const auto [run, hole] = entry;
            if (hole->top > low + design.walls.course + 0.01f) return false;
            const Vector3 at = run->start + run->direction * ((hole->from + hole->to) / 2);
            if (hole->bottom == 0)
                Door(trim, at, run->direction, design.walls.depth);
            else
                Window(trim, at + Vector3{0, (hole->bottom + hole->top) / 2, 0}, run->direction, design.walls.depth);
            return true;
        });
    }
    // A white band closes the storey, one piece a side.
    const float top = HouseModels::kStorey + 0.09f;
    for (const Walls::Run& run : runs) {
        const bool across = run.length > design.width - 0.01f;
        Walls::Slot(trim, Shapes::Block(), palette::kWhiteTrim,
                    run.start + run.direction * (run.length / 2) + Vector3{0, top, 0}, run.direction,
                    {run.length + (across ? 0.2f : 0), 0.18f, design.walls.depth + 0.12f});
    }
}

}  // namespace

const HouseModels::Design& HouseModels::Wood() {
    static const Design design{
        .folder = "House/WoodHouse",
        .walls =
            {.color = palette::kWood, .unit = 0, .course = kStorey / 8, .depth = 0.42f, .gap = 0.03f, .logs = true},
        .wallTag = "Wood",
        .trimTag = "Wood",
        .roof = palette::kRoofBlue,
    };
    return design;
}

const HouseModels::Design& HouseModels::Brick() {
    static const Design design{
        .folder = "House/BrickHouse",
        .walls = {.color = palette::kBrick, .unit = 1.6f, .course = kStorey / 4, .depth = 0.5f, .gap = 0.06f},
        .wallTag = "Brick",
        .trimTag = "Wood",
        .roof = palette::kRoofRed,
        .chimney = true,
    };
    return design;
}

void HouseModels::Ground(Ref<Object> root, const Design& design) {
    if (design.chimney) {
        // Built first on tall houses: the walls rise behind it.
        const Ref<Object> chimney = Group(root, "Chimney", design.wallTag);
        const Vector3 at = kCentre + Vector3{design.width / 2 + 0.4f, 0, 1.2f};
        for (int course = 0; course < 16; ++course)
            Walls::Slot(chimney, Shapes::Block(), design.walls.color,
                        at + Vector3{0, (static_cast<float>(course) + 0.5f) * design.walls.course, 0}, {0, 0, 1},
                        {0.8f - design.walls.gap, design.walls.course - design.walls.gap, 0.8f});
    }
    const Ref<Object> walls = Group(root, "Walls", design.wallTag);
    const Ref<Object> trim = design.trimTag == design.wallTag ? walls : Group(root, "Trim", design.trimTag);
    LayStorey(walls, trim, design, 0, true);
}

void HouseModels::Storey(Ref<Object> root, const Design& design) {
    // The same groups as the ground storey, so that each adds its pieces to the group of its tag.
    if (design.chimney) Group(root, "Chimney", design.wallTag);
    const Ref<Object> walls = Group(root, "Walls", design.wallTag);
    const Ref<Object> trim = design.trimTag == design.wallTag ? walls : Group(root, "Trim", design.trimTag);
    LayStorey(walls, trim, design, kStorey, false);
}

void HouseModels::Roof(Ref<Object> root, const Design& design) {
    const Ref<Object> group = Group(root, "Roof", design.trimTag);
    // Standing on two storeys; the house lifts it for more and lowers it for one.
    const Ref<Object> roof = group->AddChild("Roof", kCentre + Vector3{0, 2 * kStorey + 0.18f, 0});
    const float w = design.width + 0.9f, d = design.depth + 0.9f;
    Shapes::Add(roof, "Slopes", Shapes::Gable(), design.roof, {0, 1.2f, 0}, {w, 2.4f, d});
    Shapes::Add(roof, "Ridge", Shapes::Cube(), palette::kWhiteTrim, {0, 2.42f, 0}, {w + 0.1f, 0.14f, 0.22f});
    Shapes::Add(roof, "Gable", Shapes::Gable(), palette::kWhiteTrim, {0, 1.0f, 0}, {w - 0.6f, 2.0f, d - 0.6f});
    // Where the roof is a slot of its own it waits hidden like the rest; otherwise it rides on the last slot.
    if (design.trimTag == design.wallTag) roof->SetActive(false);
}

void HouseModels::Foundation(Ref<Object> root, const Design& design) {
    // The house's foundation is placed 0.8 below the house's origin, and its top meets the model's foot.
    const Vector3 size{design.width + 0.8f, 0.4f, design.depth + 0.8f};
    const Ref<Object> floor = Shapes::Add(root, "Floor", Shapes::Block(), palette::kConcrete, {0, 0.6f, 0}, size);
    floor->Add<BoxCollider>();
}

void HouseModels::Register() {
    for (const Design* design : {&Wood(), &Brick()}) {
        Templates::Register(design->folder + "/1", [design](Ref<Object> root) { Ground(root, *design); });
        Templates::Register(design->folder + "/2", [design](Ref<Object> root) { Storey(root, *design); });
        Templates::Register(design->folder + "/3", [design](Ref<Object> root) { Roof(root, *design); });
        Templates::Register(design->folder + "/SUURI", [design](Ref<Object> root) { Foundation(root, *design); });
    }
}

}  // namespace content
