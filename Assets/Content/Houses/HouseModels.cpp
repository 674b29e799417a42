#include "Content/Houses/HouseModels.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "Content/Houses/Landmarks.h"
#include "Content/Houses/Painting.h"
#include "Content/Houses/Shops.h"
#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/MaterialStatus.h"

namespace content {

using namespace engine;

namespace {

using Design = HouseModels::Design;
using Opening = Walls::Opening;

constexpr float kDoorWidth = 1.4f;
constexpr float kWindowWidth = 1.2f;
/// The brick left at either end of a glass front.
constexpr float kPier = 0.6f;

constexpr Color kSteel = Color::FromHex(0x4d5566);
constexpr Color kBlock = Color::FromHex(0xb4b9c1);
constexpr Color kStone = Color::FromHex(0xeadfc8);
constexpr Color kSlate = Color::FromHex(0x56617a);
constexpr Color kRoofGreen = Color::FromHex(0x4f9a6a);
constexpr Color kShutter = Color::FromHex(0x3f8a86);
constexpr Color kPaintBall = Color::FromHex(0xf05a8a);

/// Where a storey's openings start and end, above its foot.
struct Heights {
    float sill, lintel;
};

Heights HeightsOf(const Design& design) {
    const float course = design.storey / static_cast<float>(design.courses);
    return {course * static_cast<float>(design.sill), course * static_cast<float>(design.lintel)};
}

float WindowWidth(const Design& design) { return design.glassTag.empty() ? kWindowWidth : 1.5f; }

/// Bays across the front, an odd number so that the door has the middle one.
int FrontBays(float width) { return width < 9 ? 3 : 5; }

/// The middle of bay `i` of `count` across a wall of `length`, leaving half a metre of wall at either end.
float BayMiddle(float length, int count, int i) {
    return 0.5f + (length - 1.0f) / static_cast<float>(count) * (static_cast<float>(i) + 0.5f);
}

/// The openings of one storey: the front's bays with a door in the middle of the ground storey, a window in each side
/// wall and one behind every front window.
struct Openings {
    std::vector<Opening> front, side, back;

    Openings(const Design& design, float sideLength, bool door) {
        const Heights h = HeightsOf(design);
        const float window = WindowWidth(design);
        const auto windowAt = [&](float middle) {
            return Opening{middle - window / 2, middle + window / 2, h.sill, h.lintel};
        };
        const int bays = FrontBays(design.width);
        if (design.glassFront) {
            front = {{kPier, design.width - kPier, 0, design.storey}};
            back = {windowAt(design.width / 4), windowAt(design.width * 3 / 4)};
        } else {
            for (int i = 0; i < bays; ++i) {
                const float middle = BayMiddle(design.width, bays, i);
                if (door && i == bays / 2)
                    front.push_back({middle - kDoorWidth / 2, middle + kDoorWidth / 2, 0, h.lintel});
                else
                    front.push_back(windowAt(middle));
                if (i != bays / 2) back.push_back(windowAt(middle));
            }
        }
        side = {windowAt(sideLength / 2)};
    }
};

std::vector<Walls::Run> Runs(const Design& design, const Openings& holes, float foot) {
    return Walls::Box(HouseModels::kCentre + Vector3{0, foot, 0}, design.width, design.depth, design.walls.depth,
                      holes.front, holes.side, holes.back);
}

/// A pane of glass: a slot of its own in `glass` when there is one, else the last child of the window's slot.
void Pane(Ref<Object> slot, Ref<Object> glass, Vector3 centre, Vector3 direction, Vector3 size) {
    if (glass) {
        // The slot's own piece is the bar at the pane's foot, which takes the level's glass colour; the pane stays
        // clear.
        const Ref<Object> pane =
            Walls::Slot(glass, Shapes::Cube(), palette::kGlass, centre, direction, {size.x, 0.08f, size.z + 0.06f});
        pane->ChildAt(0)->SetLocalPosition({0, -size.y / 2 + 0.04f, 0});
        Shapes::Add(pane, "Glass", Shapes::Cube(), Materials::Glass(), {}, size);
        return;
    }
    Shapes::Add(slot, "Pane", Shapes::Cube(), Materials::Glass(), {0, 0, 0.02f}, size);
}

/// A window in a wall: a white frame around a pane of glass, a cross where the pane is the frame's, and shutters
/// where the design has them.
void Window(Ref<Object> trim, Ref<Object> glass, const Design& design, Vector3 centre, Vector3 direction) {
    const Heights heights = HeightsOf(design);
    const float h = heights.lintel - heights.sill, w = WindowWidth(design), depth = design.walls.depth;
    const Ref<Object> slot =
        Walls::Slot(trim, Shapes::Cube(), design.trimColor, centre, direction, {w + 0.2f, 0.12f, depth + 0.1f});
    // The slot's own piece is the sill; the frame's bars follow it.
    slot->ChildAt(0)->SetLocalPosition({0, -h / 2 - 0.02f, -0.05f});
    const Ref<Object> frame = slot->AddChild("Frame");
    for (float side : {-1.0f, 1.0f})
        Shapes::Add(frame, "Jamb", Shapes::Cube(), design.trimColor, {side * (w / 2 - 0.05f), 0, 0},
                    {0.1f, h, depth * 0.6f});
    Shapes::Add(frame, "Head", Shapes::Cube(), design.trimColor, {0, h / 2 - 0.05f, 0}, {w, 0.1f, depth * 0.6f});
    if (!glass) {
        Shapes::Add(frame, "Mullion", Shapes::Cube(), design.trimColor, {0, 0, 0}, {0.07f, h, 0.1f});
        Shapes::Add(frame, "Transom", Shapes::Cube(), design.trimColor, {0, h / 2 - 0.55f, 0}, {w, 0.07f, 0.1f});
    }
    if (design.shutters)
        for (float side : {-1.0f, 1.0f})
            Shapes::Add(frame, "Shutter", Shapes::Cube(), kShutter, {side * (w / 2 + 0.32f), 0, -depth / 2 - 0.04f},
                        {0.5f, h - 0.1f, 0.06f});
    Pane(slot, glass, centre, direction, {w - 0.1f, h - 0.1f, 0.04f});
}

void Door(Ref<Object> trim, const Design& design, Vector3 foot, Vector3 direction) {
    const float h = HeightsOf(design).lintel, depth = design.walls.depth;
    const Ref<Object> slot = Walls::Slot(trim, Shapes::Cube(), palette::kWoodDark, foot + Vector3{0, h / 2, 0},
                                         direction, {kDoorWidth - 0.1f, h - 0.05f, 0.12f});
    Shapes::Add(slot, "Knob", Shapes::Cube(), palette::kHelmet, {0.45f, -0.1f, -0.09f}, {0.1f, 0.1f, 0.06f});
    Shapes::Add(slot, "Trim", Shapes::Cube(), design.trimColor, {0, h / 2 + 0.06f, -0.02f},
                {kDoorWidth + 0.2f, 0.14f, depth + 0.1f});
    // Down to the ground, as it reaches past the foundation.
    Shapes::Add(slot, "Step", Shapes::Block(), palette::kConcrete, {0, -h / 2 - 0.14f, -depth / 2 - 0.3f},
                {kDoorWidth + 0.4f, 0.52f, 0.6f});
}

/// A glass front between the piers: steel mullions and a beam, floor-to-ceiling panes, and on the ground a door in
/// the middle bay under a pane of its own.
void GlassFront(Ref<Object> metal, Ref<Object> trim, Ref<Object> glass, const Design& design, const Walls::Run& front,
                bool door) {
    const float span = design.width - 2 * kPier, s = design.storey;
    int bays = static_cast<int>(std::lround(span / 1.6f));
    if (bays % 2 == 0) ++bays;
    const float bay = span / static_cast<float>(bays);
    const auto at = [&](float along, float y) {
        return front.start + front.direction * (kPier + along) + Vector3{0, y, 0};
    };
    for (int i = 0; i <= bays; ++i)
        Walls::Slot(metal, Shapes::Cube(), kSteel, at(bay * static_cast<float>(i), s / 2), front.direction,
                    {0.14f, s, 0.22f});
    Walls::Slot(metal, Shapes::Cube(), kSteel, at(span / 2, s - 0.1f), front.direction, {span + 0.14f, 0.2f, 0.26f});
    const float doorTop = HeightsOf(design).lintel;
    for (int i = 0; i < bays; ++i) {
        const float middle = bay * (static_cast<float>(i) + 0.5f);
        if (door && i == bays / 2) {
            Door(trim, design, at(middle, 0), front.direction);
            const float low = doorTop + 0.07f, high = s - 0.2f;
            Pane({}, glass, at(middle, (low + high) / 2), front.direction, {bay - 0.14f, high - low, 0.05f});
            continue;
        }
        Pane({}, glass, at(middle, (s - 0.2f) / 2), front.direction, {bay - 0.14f, s - 0.2f, 0.05f});
    }
}

/// Steel posts at the four corners, outside the walls, and a ring beam just under the storey's top.
void SteelCorners(Ref<Object> metal, const Design& design, float foot) {
    const Vector3 c = HouseModels::kCentre + Vector3{0, foot, 0};
    const float w = design.width / 2 + 0.1f, d = design.depth / 2 + 0.1f, s = design.storey;
    for (const auto& [x, z] : {std::pair{-w, -d}, {w, -d}, {w, d}, {-w, d}})
        Walls::Slot(metal, Shapes::Cube(), kSteel, c + Vector3{x, s / 2, z}, {1, 0, 0}, {0.3f, s, 0.3f});
    for (const auto& [x, z, along] : {std::tuple{0.0f, -d, true}, {w, 0.0f, false}, {0.0f, d, true}, {-w, 0.0f, false}})
        Walls::Slot(metal, Shapes::Cube(), kSteel, c + Vector3{x, s - 0.06f, z}, along ? Vector3{1, 0, 0} : kForward,
                    {(along ? 2 * w : 2 * d) + 0.3f, 0.12f, 0.3f});
}

/// A balcony along the front at the storey's top: a stone slab on which an iron railing stands.
void Balcony(Ref<Object> metal, const Design& design, float foot) {
    const float length = design.width - 0.6f;
    const Vector3 at = HouseModels::kCentre + Vector3{0, foot + design.storey - 0.1f, -design.depth / 2 - 0.35f};
    const Ref<Object> slot = Walls::Slot(metal, Shapes::Cube(), kStone, at, {1, 0, 0}, {length, 0.14f, 0.8f});
    Shapes::Add(slot, "Rail", Shapes::Cube(), kSteel, {0, 0.95f, -0.35f}, {length, 0.07f, 0.07f});
    const int bars = static_cast<int>(length / 0.7f);
    for (int i = 0; i <= bars; ++i)
        Shapes::Add(slot, "Bar", Shapes::Cube(), kSteel,
                    {-length / 2 + length * static_cast<float>(i) / static_cast<float>(bars), 0.5f, -0.35f},
                    {0.05f, 0.9f, 0.05f});
}

/// Brick pillars at the four corners, a course at a time, which block walls rise against.
void BrickCorners(Ref<Object> bricks, const Design& design, float foot) {
    const Vector3 c = HouseModels::kCentre + Vector3{0, foot, 0};
    const float w = design.width / 2 - 0.2f, d = design.depth / 2 - 0.2f;
    const int courses = design.courses * 2;
    const float course = design.storey / static_cast<float>(courses);
    for (int k = 0; k < courses; ++k)
        for (const auto& [x, z] : {std::pair{-w, -d}, {w, -d}, {w, d}, {-w, d}})
            Walls::Slot(bricks, Shapes::Block(), Materials::Masonry(palette::kBrick),
                        c + Vector3{x, (static_cast<float>(k) + 0.5f) * course, z}, {1, 0, 0},
                        {0.7f - 0.05f, course - 0.05f, 0.7f - 0.05f});
}

/// The groups of one storey, in build order; a group that the design lacks is empty.
struct Groups {
    Ref<Object> frame, corners, walls, metal, trim, glass, paint, porch;
};

Groups MakeGroups(Ref<Object> root, const Design& design) {
    Groups groups;
    if (design.frame != HouseModels::Frame::None) groups.frame = Walls::Group(root, "Frame", "Metal");
    if (design.brickCorners) groups.corners = Walls::Group(root, "Corners", "Brick");
    groups.walls = Walls::Group(root, "Walls", design.wallTag);
    if (design.glassFront) groups.metal = Walls::Group(root, "Mullions", "Metal");
    groups.trim = design.trimTag == design.wallTag ? groups.walls : Walls::Group(root, "Trim", design.trimTag);
    if (!design.glassTag.empty()) groups.glass = Walls::Group(root, "Panes", design.glassTag);
    if (design.paint) groups.paint = Walls::Group(root, "Paint", "PaintBall");
    if (design.porch) groups.porch = Walls::Group(root, "Porch", "Furniture");
    return groups;
}

/// A storey of walls, openings and trim at height `foot`, as courses of the walls' group and pieces of the others.
void LayStorey(const Groups& groups, const Design& design, float foot, bool door) {
    // Steel corners stand before the walls rise; a balcony waits for the storey's top.
    if (design.frame == HouseModels::Frame::SteelCorners) SteelCorners(groups.frame, design, foot);
    if (groups.corners) BrickCorners(groups.corners, design, foot);

    const Openings holes(design, design.depth - 2 * design.walls.depth, door);
    const std::vector<Walls::Run> runs = Runs(design, holes, foot);
    // Each door and window follows the course that closes over it, so that the openings rise with the walls.
    std::vector<std::pair<const Walls::Run*, const Opening*>> waiting;
    for (const Walls::Run& run : runs)
        for (const Opening& hole : run.openings)
            if (!(design.glassFront && &run == &runs.front())) waiting.emplace_back(&run, &hole);
    const float course = design.storey / static_cast<float>(design.courses);
    for (int k = 0; k < design.courses; ++k) {
        const float low = static_cast<float>(k) * course;
        Walls::Style style = design.walls;
        style.course = course;
        Walls::LayCourse(groups.walls, style, runs, k, low);
        std::erase_if(waiting, [&](const auto& entry) {
            const auto [run, hole] = entry;
            if (hole->top > low + course + 0.01f) return false;
            const Vector3 at = run->start + run->direction * ((hole->from + hole->to) / 2);
            if (hole->bottom == 0)
                Door(groups.trim, design, at, run->direction);
            else
                Window(groups.trim, groups.glass, design, at + Vector3{0, (hole->bottom + hole->top) / 2, 0},
                       run->direction);
            return true;
        });
    }
    if (groups.metal) GlassFront(groups.metal, groups.trim, groups.glass, design, runs.front(), door);
    if (design.frame == HouseModels::Frame::Balconies) Balcony(groups.frame, design, foot);
    // A band closes the storey, one piece a side.
    const float top = design.storey + 0.09f;
    for (const Walls::Run& run : runs) {
        const bool across = run.length > design.width - 0.01f;
        Walls::Slot(groups.trim, Shapes::Block(), design.trimColor,
                    run.start + run.direction * (run.length / 2) + Vector3{0, top, 0}, run.direction,
                    {run.length + (across ? 0.2f : 0), 0.18f, design.walls.depth + 0.12f});
    }
}

/// Paint balls before the front's solid brick, below the windows and between the bays, lowest first; each marks where
/// its paint lands.
void PaintBalls(Ref<Object> paint, const Design& design) {
    const int bays = FrontBays(design.width);
    const float course = design.storey / static_cast<float>(design.courses);
    const Vector3 front = HouseModels::kCentre + Vector3{-design.width / 2, 0, -design.depth / 2 - 0.6f};
    std::vector<Vector3> spots;
    for (int i = 0; i < bays; ++i)
        if (i != bays / 2) spots.push_back({BayMiddle(design.width, bays, i), course / 2, 0});
    for (int i = 1; i < bays; ++i)
        spots.push_back({(BayMiddle(design.width, bays, i - 1) + BayMiddle(design.width, bays, i)) / 2, 1.5f, 0});
    for (const Vector3& spot : spots) {
        const Ref<Object> slot = paint->AddChild("Ball", front + spot);
        slot->tag = "PaintBall";
        const Ref<Object> ball = Shapes::Add(slot, "Ball", Shapes::Ball(), kPaintBall, {}, {0.45f, 0.45f, 0.45f});
        ball->Add<BoxCollider>();
        slot->SetActive(false);
    }
}

/// A porch before the front: a plank deck, a bench beside the door and flower boxes under the front windows.
void Porch(Ref<Object> porch, const Design& design) {
    const float front = HouseModels::kCentre.z - design.depth / 2;
    const float course = design.storey / static_cast<float>(design.courses);
    // The deck stands on the ground before the foundation.
    // Its boards run out from the house, about a foot wide.
    const float deck = design.width - 0.6f;
    Walls::Slot(porch, Shapes::Block(), Materials::Boards(palette::kWoodDark, static_cast<int>(deck / 0.3f)),
                {0, -0.15f, front - 0.75f}, {1, 0, 0}, {deck, 0.5f, 1.5f});
    const Ref<Object> bench =
        Walls::Slot(porch, Shapes::Cube(), palette::kWood, {1.6f, 0.5f, front - 0.9f}, {1, 0, 0}, {1.2f, 0.08f, 0.45f});
    Shapes::Add(bench, "Back", Shapes::Cube(), palette::kWood, {0, 0.3f, 0.2f}, {1.2f, 0.45f, 0.06f});
    for (float side : {-0.5f, 0.5f})
        Shapes::Add(bench, "Leg", Shapes::Cube(), palette::kWoodDark, {side, -0.2f, 0}, {0.08f, 0.36f, 0.4f});
    const int bays = FrontBays(design.width);
    for (int i = 0; i < bays; ++i) {
        if (i == bays / 2) continue;
        const float x = -design.width / 2 + BayMiddle(design.width, bays, i);
        const Ref<Object> box = Walls::Slot(porch, Shapes::Cube(), palette::kWoodDark,
                                            {x, course * static_cast<float>(design.sill) - 0.15f, front - 0.2f},
                                            {1, 0, 0}, {1.2f, 0.25f, 0.3f});
        Shapes::Add(box, "Flowers", Shapes::Cube(), palette::kLeaf, {0, 0.17f, 0}, {1.1f, 0.12f, 0.24f});
        for (float dx : {-0.35f, 0.0f, 0.35f})
            Shapes::Add(box, "Bloom", Shapes::Cube(), palette::kShirtPink, {dx, 0.26f, 0}, {0.14f, 0.14f, 0.14f});
    }
}

Design Wood(std::string folder, float width, float depth, Color roof) {
    return {.folder = std::move(folder),
            .courses = 8,
            .sill = 2,
            .lintel = 6,
            .width = width,
            .depth = depth,
            .walls = {.color = palette::kWood, .unit = 0, .depth = 0.42f, .gap = 0.03f, .logs = true},
            .wallTag = "Wood",
            .roofColor = roof,
            .trimColor = palette::kWhiteTrim,
            .porch = true};
}

Design Brick(std::string folder, float width, float depth) {
    return {.folder = std::move(folder),
            .width = width,
            .depth = depth,
            .walls = {.color = palette::kBrick, .unit = 1.6f, .depth = 0.5f, .gap = 0.06f},
            .wallTag = "Brick",
            .frame = HouseModels::Frame::SteelCorners,
            .roofColor = palette::kRoofRed,
            .trimColor = palette::kWhiteTrim,
            .roofRides = true,
            .paint = true};
}

Design Block(std::string folder, float width, float depth) {
    return {.folder = std::move(folder),
            .storey = 3.77f,
            .courses = 5,
            .width = width,
            .depth = depth,
            .walls = {.color = kBlock, .unit = 1.5f, .depth = 0.5f, .gap = 0.07f},
            .wallTag = "Block",
            .brickCorners = true,
            .roof = HouseModels::RoofShape::Flat,
            .roofColor = palette::kConcrete,
            .trimColor = palette::kWhiteTrim,
            .roofRides = true,
            .paint = true};
}

Design Glass(std::string folder, float width, float depth) {
    return {.folder = std::move(folder),
            .width = width,
            .depth = depth,
            .walls = {.color = palette::kBrickLight, .unit = 1.6f, .depth = 0.5f, .gap = 0.06f},
            .wallTag = "Brick",
            .glassTag = "Glass",
            .glassFront = true,
            .roof = HouseModels::RoofShape::Flat,
            .roofColor = palette::kWhiteTrim,
            .trimColor = palette::kWhiteTrim};
}

std::vector<Design> MakeDesigns() {
    std::vector<Design> designs = {
        Wood("House/WoodHouse", 6.0f, 6.0f, palette::kRoofBlue),
        Wood("House/Wood2House", 8.0f, 6.4f, kRoofGreen),
        Brick("House/BrickHouse", 6.0f, 6.0f),
        Brick("House/Brick2House", 9.4f, 6.6f),
        Block("House/BlockHouse", 8.0f, 6.6f),
        Block("House/Block2House", 10.0f, 7.0f),
        Glass("House/GlassHouse", 6.0f, 6.0f),
        Glass("House/Glass2House", 9.6f, 6.6f),
        {.folder = "House/BrickGlassHouse",
         .width = 10.0f,
         .depth = 6.6f,
         .walls = {.color = palette::kBrick, .unit = 1.6f, .depth = 0.5f, .gap = 0.06f},
         .wallTag = "Brick",
         .glassTag = "Glass",
         .frame = HouseModels::Frame::SteelCorners,
         .roofColor = kSlate,
         .trimColor = palette::kWhiteTrim,
         .roofRides = true,
         .paint = true},
        {.folder = "House/EuropeanHouse",
         .storey = 3.8f,
         .courses = 5,
         .sill = 1,
         .lintel = 4,
         .fromGround = true,
         .width = 10.4f,
         .depth = 7.0f,
         .walls = {.color = kStone, .unit = 1.1f, .depth = 0.55f, .gap = 0.05f},
         .wallTag = "Stone",
         .frame = HouseModels::Frame::Balconies,
         .roof = HouseModels::RoofShape::Mansard,
         .shutters = true,
         .roofColor = kSlate,
         .trimColor = palette::kWhiteTrim},
    };
    return designs;
}

/// The height at which the roof template stands: on two storeys, or on the ground where the house lifts it by every
/// storey.
float RoofFoot(const Design& design) { return design.fromGround ? 0 : 2 * design.storey; }

void GableRoof(Ref<Object> roof, const Design& design) {
    const float w = design.width + 0.9f, d = design.depth + 0.9f;
    Shapes::Add(roof, "Slopes", Shapes::Gable(), design.roofColor, {0, 1.38f, 0}, {w, 2.4f, d});
    Shapes::Add(roof, "Ridge", Shapes::Cube(), design.trimColor, {0, 2.6f, 0}, {w + 0.1f, 0.14f, 0.22f});
    Shapes::Add(roof, "Gable", Shapes::Gable(), design.trimColor, {0, 1.18f, 0}, {w - 0.6f, 2.0f, d - 0.6f});
    if (design.walls.logs) return;
    // Behind the ridge, so that it reads from the front.
    Shapes::Add(roof, "Chimney", Shapes::Block(), design.walls.color, {design.width / 4, 2.2f, 1.0f},
                {0.7f, 1.6f, 0.7f});
    Shapes::Add(roof, "Cap", Shapes::Cube(), design.trimColor, {design.width / 4, 3.06f, 1.0f}, {0.85f, 0.12f, 0.85f});
}

void FlatRoof(Ref<Object> roof, const Design& design) {
    const float w = design.width + 0.4f, d = design.depth + 0.4f;
    // First, so that where the roof is a slot of the walls it takes their colour: a coping on the walls' top.
    Shapes::Add(roof, "Coping", Shapes::Block(), design.walls.color, {0, 0.14f, 0},
                {design.width + 0.16f, 0.1f, design.depth + 0.16f});
    Shapes::Add(roof, "Slab", Shapes::Block(), design.roofColor, {0, 0.3f, 0}, {w, 0.24f, d});
    for (const auto& [x, z, along] : {std::tuple{0.0f, -d / 2 + 0.1f, true},
                                      {0.0f, d / 2 - 0.1f, true},
                                      {-w / 2 + 0.1f, 0.0f, false},
                                      {w / 2 - 0.1f, 0.0f, false}})
        Shapes::Add(roof, "Parapet", Shapes::Block(), palette::kWhiteTrim, {x, 0.55f, z},
                    along ? Vector3{w, 0.3f, 0.2f} : Vector3{0.2f, 0.3f, d - 0.4f});
    Shapes::Add(roof, "Unit", Shapes::Block(), palette::kMetal, {-design.width / 4, 0.72f, 0.6f}, {1.4f, 0.6f, 1.0f});
    Shapes::Add(roof, "Fan", Shapes::Column(), kSteel, {-design.width / 4, 1.06f, 0.6f}, {0.7f, 0.08f, 0.7f});
    Shapes::Add(roof, "Skylight", Shapes::Block(), palette::kWhiteTrim, {design.width / 4, 0.57f, -0.2f},
                {1.6f, 0.3f, 1.2f});
    Shapes::Add(roof, "Light", Shapes::Cube(), Materials::Glass(), {design.width / 4, 0.74f, -0.2f},
                {1.36f, 0.06f, 0.96f});
}

/// A steep slate roof with dormers in front and chimneys on its ridge.
void MansardRoof(Ref<Object> roof, const Design& design) {
    const float w = design.width, d = design.depth;
    Shapes::Add(roof, "Cornice", Shapes::Block(), design.trimColor, {0, 0.3f, 0}, {w + 0.5f, 0.24f, d + 0.5f});
    Shapes::Add(roof, "Lower", Shapes::Block(), design.roofColor, {0, 0.42f + 0.9f, 0}, {w - 0.2f, 1.8f, d - 0.2f});
    Shapes::Add(roof, "Step", Shapes::Block(), design.roofColor, {0, 2.22f + 0.3f, 0}, {w - 0.9f, 0.6f, d - 0.9f});
    Shapes::Add(roof, "Top", Shapes::Gable(), design.roofColor, {0, 2.82f + 0.45f, 0}, {w - 1.3f, 0.9f, d - 1.3f});
    const int bays = FrontBays(w);
    for (int i = 0; i < bays; ++i) {
        const float x = -w / 2 + BayMiddle(w, bays, i);
        Shapes::Add(roof, "Dormer", Shapes::Block(), design.trimColor, {x, 1.45f, -d / 2 + 0.05f}, {1.1f, 1.3f, 0.5f});
        Shapes::Add(roof, "Pane", Shapes::Cube(), Materials::Glass(), {x, 1.4f, -d / 2 - 0.2f}, {0.7f, 0.8f, 0.06f});
        Shapes::Add(roof, "Cap", Shapes::Gable(), design.roofColor, {x, 2.32f, -d / 2 + 0.05f}, {0.7f, 0.45f, 1.3f},
                    {0, 90, 0});
    }
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (w / 2 - 1.4f);
        Shapes::Add(roof, "Chimney", Shapes::Block(), design.walls.color, {x, 3.3f, 0.6f}, {0.9f, 1.4f, 0.6f});
        for (float dx : {-0.22f, 0.22f})
            Shapes::Add(roof, "Pot", Shapes::Column(), palette::kBrick, {x + dx, 4.15f, 0.6f}, {0.2f, 0.3f, 0.2f});
    }
}

}  // namespace

const std::vector<HouseModels::Design>& HouseModels::Designs() {
    static const std::vector<Design> designs = MakeDesigns();
    return designs;
}

const HouseModels::Design& HouseModels::Of(const std::string& folder) {
    for (const Design& design : Designs())
        if (design.folder == folder) return design;
    throw std::out_of_range("no house design in " + folder);
}

std::vector<std::string> HouseModels::Folders() {
    std::vector<std::string> folders;
    for (const Design& design : Designs()) folders.push_back(design.folder);
    for (const char* folder : {"House/Bonus/BigBen", "House/Bonus/Pisa", "House/Bonus/Eiffel", "House/Meta/Burger",
                               "House/Meta/Market", "House/Meta/Coffee"})
        folders.emplace_back(folder);
    return folders;
}

void HouseModels::Ground(Ref<Object> root, const Design& design) {
    const Groups groups = MakeGroups(root, design);
    LayStorey(groups, design, 0, true);
    if (groups.paint) PaintBalls(groups.paint, design);
    if (groups.porch) Porch(groups.porch, design);
}

void HouseModels::Storey(Ref<Object> root, const Design& design) {
    // The same groups as the ground storey, so that each adds its pieces to the group of its tag; paint and porch
    // stay on the ground.
    LayStorey(MakeGroups(root, design), design, design.fromGround ? 0 : design.storey, false);
}

void HouseModels::Roof(Ref<Object> root, const Design& design) {
    // On the walls, whose tag stays when wood becomes furniture.
    const Ref<Object> group = Walls::Group(root, "Roof", design.wallTag);
    // The house lifts it to the top storey; it stands on the top band.
    const Ref<Object> roof = group->AddChild("Roof", kCentre + Vector3{0, RoofFoot(design), 0});
    switch (design.roof) {
        case RoofShape::Gable: GableRoof(roof, design); break;
        case RoofShape::Flat: FlatRoof(roof, design); break;
        case RoofShape::Mansard: MansardRoof(roof, design); break;
    }
    // Where the roof is a slot of its own it waits hidden like the rest; otherwise it rides on the walls' last slot.
    if (!design.roofRides) roof->SetActive(false);
}

void HouseModels::Foundation(Ref<Object> root, float width, float depth) {
    // The house's foundation is placed 0.8 below the house's origin, and its top meets the model's foot.
    const Ref<Object> floor =
        Shapes::Add(root, "Floor", Shapes::Block(), palette::kConcrete, {0, 0.6f, 0}, {width, 0.4f, depth});
    floor->Add<BoxCollider>();
}

void HouseModels::Assemble() {
    for (const std::string& folder : Folders())
        for (const Ref<Object>& group : Templates::Load(folder + "/1")->Children()) group->Add<MaterialStatus>();
    Shops::Assemble();
}

void HouseModels::RegisterFolder(const std::string& folder, std::function<void(Ref<Object>)> ground,
                                 std::function<void(Ref<Object>)> storey, std::function<void(Ref<Object>)> roof,
                                 std::function<void(Ref<Object>)> foundation) {
    Templates::Register(folder + "/1", std::move(ground));
    Templates::Register(folder + "/2", std::move(storey));
    Templates::Register(folder + "/3", std::move(roof));
    Templates::Register(folder + "/SUURI", std::move(foundation));
}

void HouseModels::Register() {
    for (const Design& design : Designs()) {
        const Design* d = &design;
        RegisterFolder(
            d->folder, [d](Ref<Object> root) { Ground(root, *d); }, [d](Ref<Object> root) { Storey(root, *d); },
            [d](Ref<Object> root) { Roof(root, *d); },
            [d](Ref<Object> root) { Foundation(root, d->width + 0.8f, d->depth + 0.8f); });
    }
    Landmarks::Register();
    Shops::Register();
    Painting::Register();
}

}  // namespace content
