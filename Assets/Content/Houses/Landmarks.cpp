/*
 * Builds three towers out of primitive shapes and hands their builders to HouseModels, one folder
 * per tower. Register passes a builder each for the ground set, the storeys, the roof and the
 * foundation, and a tower stands whole in its ground set but for its roof. The ground builders
 * open a group per material tag and fill it with slots, roughly from the foot up; a slot holds the
 * pieces that appear together, and those made directly here are left inactive. A ground builder
 * and its roof builder share no objects, only the constants for centre and height, so a section's
 * height has to change through those.
 */
#include "Content/Houses/Landmarks.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "Content/Houses/HouseModels.h"
#include "Content/Houses/Walls.h"
#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"
#include "Content/Theme/Palette.h"
#include "Engine/Scene/Scene.h"

namespace content {

using namespace engine;

namespace {

using Opening = Walls::Opening;

constexpr Color kSandstone = Color::FromHex(0xdcc490);
constexpr Color kMarble = Color::FromHex(0xf3efe4);
constexpr Color kIron = Color::FromHex(0x8a6446);
constexpr Color kGold = Color::FromHex(0xf2c340);
constexpr Color kSlate = Color::FromHex(0x4c5770);
constexpr Color kClockFace = Color::FromHex(0xfbf6e6);

/// The clock tower and the leaning tower move 1 forward when they are placed, and the iron tower also 0.2 up.
constexpr Vector3 kTowerCentre = HouseModels::kCentre + Vector3{0, 0, 1};

/// Empty groups of the ground set's tags, so that storeys add nothing.
void NoStoreys(Ref<Object> root, std::initializer_list<const char*> tags) {
    for (const char* tag : tags) Walls::Group(root, tag, tag);
}

/// A slot of its own whose piece is a box from `from` to `to`, `thickness` across.
Ref<Object> Beam(Ref<Object> group, Color color, Vector3 from, Vector3 to, float thickness) {
    const Ref<Object> slot = group->AddChild("Slot", (from + to) / 2);
    const Vector3 along = to - from;
    // The cube is stretched along its own up axis and then turned onto the beam's direction. The
    // turn goes on the piece and not on the slot, whose axes stay those of the group. The two ends
    // must differ, as the direction is divided by its length.
    Shapes::Add(slot, "Piece", Shapes::Cube(), color, {}, {thickness, Length(along), thickness})
        ->SetLocalRotation(Quaternion::FromTo(kUp, along / Length(along)));
    slot->SetActive(false);
    return slot;
}

// The clock tower: a square stone shaft with slit windows, a wider clock stage with a face on every side, an open
// belfry, and a slate spire on top.
constexpr float kCourse = 0.8f;
// Section heights are whole courses of 0.8: the shaft rises to 11.2, the stage to 14.4 and the
// belfry to 16, which is where kBelfryTop puts the roof.
constexpr float kShaft = 4.4f;
constexpr int kShaftCourses = 14;
constexpr float kStage = 5.0f;
constexpr int kStageCourses = 4;
constexpr float kBelfry = 4.6f;
constexpr int kBelfryCourses = 2;
constexpr float kBelfryTop = kCourse * (kShaftCourses + kStageCourses + kBelfryCourses);

void LayTower(Ref<Object> stone, float width, int courses, float foot, std::span<const Opening> front,
              std::span<const Opening> around) {
    const std::vector<Walls::Run> runs =
        Walls::Box(kTowerCentre + Vector3{0, foot, 0}, width, width, 0.6f, front, around, around);
    const Walls::Style style{.color = kSandstone, .unit = width / 3, .course = kCourse, .depth = 0.6f, .gap = 0.05f};
    for (int k = 0; k < courses; ++k) Walls::LayCourse(stone, style, runs, k, static_cast<float>(k) * kCourse);
}

void ClockTower(Ref<Object> root) {
    const Ref<Object> stone = Walls::Group(root, "Tower", "Stone");
    const Ref<Object> clock = Walls::Group(root, "Clock", "Wood");

    // Openings are measured along the wall from its end, so the shaft's middle is at 2.2 and the
    // door runs from 1.6 to 2.8. Bottoms and tops are multiples of the 0.8 course, so that no
    // course is cut partway up: the lower slit, 4.0 to 5.6, takes exactly the courses 5 and 6.
    const float middle = kShaft / 2;
    const std::vector<Opening> front = {{middle - 0.6f, middle + 0.6f, 0, 2.4f},
                                        {middle - 0.25f, middle + 0.25f, 4.0f, 5.6f},
                                        {middle - 0.25f, middle + 0.25f, 7.2f, 8.8f}};
    // The other walls have the slits but no door.
    const std::vector<Opening> around = {front[1], front[2]};
    LayTower(stone, kShaft, kShaftCourses, 0, front, around);
    const float stageFoot = kCourse * kShaftCourses;
    LayTower(stone, kStage, kStageCourses, stageFoot, {}, {});
    const float belfryFoot = stageFoot + kCourse * kStageCourses;
    // The arches are as high as the whole belfry, 1.6, so the walls keep only 1.4 at either end,
    // and the roof's cornice closes them above.
    const std::vector<Opening> arches = {{kBelfry / 2 - 0.9f, kBelfry / 2 + 0.9f, 0, kCourse * kBelfryCourses}};
    LayTower(stone, kBelfry, kBelfryCourses, belfryFoot, arches, arches);

    // The door, then a clock face on each side of the stage.
    const Ref<Object> door =
        Walls::Slot(clock, Shapes::Cube(), palette::kWoodDark, kTowerCentre + Vector3{0, 1.2f, -kShaft / 2 + 0.3f},
                    {1, 0, 0}, {1.1f, 2.35f, 0.2f});
    // A child of the door's slot, so it appears together with the door.
    Shapes::Add(door, "Arch", Shapes::Cube(), kGold, {0, 1.25f, -0.08f}, {1.3f, 0.15f, 0.1f});
    const float y = stageFoot + kCourse * kStageCourses / 2;
    for (int side = 0; side < 4; ++side) {
        const float angle = static_cast<float>(side) * 90;
        const Quaternion turn = Quaternion::Euler(0, angle, 0);
        const Vector3 out = turn * Vector3{0, 0, -1};
        // Side 0 faces the front, towards negative z. The slot is turned with its side, so in the
        // pieces below negative z points away from the wall. Its middle lies 2.6 out, just clear
        // of the stage's face at 2.5.
        const Ref<Object> slot = clock->AddChild("Clock", kTowerCentre + Vector3{0, y, 0} + out * (kStage / 2 + 0.1f));
        slot->SetLocalRotation(turn);
        Shapes::Add(slot, "Face", Shapes::Column(), kClockFace, {}, {2.6f, 0.1f, 2.6f}, {90, 0, 0});
        // Wider than the face but 0.03 nearer the wall, so it shows only as a ring around it.
        Shapes::Add(slot, "Rim", Shapes::Column(), kSlate, {0, 0, 0.03f}, {3.0f, 0.1f, 3.0f}, {90, 0, 0});
        // Hands and hub sit at growing distances from the wall so that they don't fight for the
        // same depth. The offset is half the hand's length along its tilt, 0.4 * (sin 50, cos 50)
        // or about (0.3, 0.25), which puts its inner end at the hub.
        Shapes::Add(slot, "Hour", Shapes::Cube(), palette::kInk, {0.3f, 0.25f, -0.08f}, {0.14f, 0.8f, 0.04f},
                    {0, 0, -50});
        Shapes::Add(slot, "Minute", Shapes::Cube(), palette::kInk, {0, 0.5f, -0.09f}, {0.1f, 1.0f, 0.04f});
        Shapes::Add(slot, "Hub", Shapes::Column(), kGold, {0, 0, -0.1f}, {0.3f, 0.06f, 0.3f}, {90, 0, 0});
        slot->SetActive(false);
    }
}

void ClockTowerRoof(Ref<Object> root) {
    const Ref<Object> group = Walls::Group(root, "Roof", "Stone");
    const Ref<Object> roof = group->AddChild("Roof", kTowerCentre + Vector3{0, kBelfryTop, 0});
    Shapes::Add(roof, "Cornice", Shapes::Block(), kSandstone, {0, 0.15f, 0}, {kBelfry + 0.5f, 0.3f, kBelfry + 0.5f});
    Shapes::Add(roof, "Spire", Shapes::Cone(), kSlate, {0, 0.3f + 2.6f, 0}, {kBelfry, 5.2f, kBelfry});
    // The spire ends at 5.5 and the tip starts at 5.3, so the gold cone swallows the spire's
    // point.
    Shapes::Add(roof, "Tip", Shapes::Cone(), kGold, {0, 5.4f + 0.5f, 0}, {0.4f, 1.2f, 0.4f});
    // A pinnacle on each corner of the cornice: it reaches 2.3 + 0.225 from the middle, just
    // inside the cornice's 2.55.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Shapes::Add(roof, "Pinnacle", Shapes::Cone(), kGold, {x * kBelfry / 2, 0.3f + 0.7f, z * kBelfry / 2},
                        {0.45f, 1.4f, 0.45f});
    roof->SetActive(false);
}

// The leaning tower: a round marble drum, six galleries of columns about a narrower drum, and a belfry. It stands
// 0.4 deep, so that its foot stays on the foundation when the house tilts it.
constexpr float kPisaFoot = -0.4f;
constexpr float kPisaRadius = 2.3f;
constexpr float kGallery = 2.0f;
constexpr int kGalleries = 6;
constexpr int kSides = 10;
// The 4 base courses here and the 2 belfry courses in kPisaTop repeat the loop counts in
// LeaningTower, so change them together. The top comes to -0.4 + 3.2 + 12 + 1.6 = 16.4, without
// the thickness of the belfry's deck.
constexpr float kPisaBase = 4 * kCourse;
constexpr float kPisaTop = kPisaFoot + kPisaBase + kGalleries * kGallery + 2 * kCourse;

void LeaningTower(Ref<Object> root) {
    const Ref<Object> stone = Walls::Group(root, "Tower", "Stone");
    const Walls::Style style{.color = kMarble, .course = kCourse, .depth = 0.5f, .gap = 0.05f};
    const Vector3 foot = kTowerCentre + Vector3{0, kPisaFoot, 0};
    for (int k = 0; k < 4; ++k)
        Walls::LayRing(stone, style, foot, kPisaRadius, kSides + 2, k, static_cast<float>(k) * kCourse);
    // The ring is given no opening, so the door is a panel set into its face, standing 0.05 out
    // past the radius.
    Walls::Slot(stone, Shapes::Cube(), palette::kWoodDark, foot + Vector3{0, 1.6f, -kPisaRadius + 0.05f}, {1, 0, 0},
                {1.0f, 2.0f, 0.2f});
    for (int g = 0; g < kGalleries; ++g) {
        const Vector3 at = foot + Vector3{0, kPisaBase + static_cast<float>(g) * kGallery, 0};
        // The deck, 0.2 thick and 2.45 in radius, wide enough to carry the columns that stand at
        // 2.2.
        Walls::Slot(stone, Shapes::Column(), kMarble, at + Vector3{0, 0.1f, 0}, {1, 0, 0},
                    {2 * kPisaRadius + 0.3f, 0.2f, 2 * kPisaRadius + 0.3f});
        // The two courses share the 1.8 left above the deck, so they start 0.9 apart and not at
        // the style's 0.8. Adding `g` gives each gallery a different first course index from the
        // one below.
        for (int k = 0; k < 2; ++k)
            Walls::LayRing(stone, style, at + Vector3{0, 0.2f, 0}, kPisaRadius - 0.55f, kSides, k + g,
                           static_cast<float>(k) * (kGallery - 0.2f) / 2);
        // Twelve columns, 30 degrees apart. Each stands on the deck at 0.2 and is 1.8 high, so it
        // ends at 2.0, where the next deck begins.
        for (int i = 0; i < kSides + 2; ++i) {
            const float angle = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / (kSides + 2);
            Walls::Slot(stone, Shapes::Column(), kMarble,
                        at + Vector3{std::cos(angle), 0, std::sin(angle)} * (kPisaRadius - 0.1f) +
                            Vector3{0, 0.2f + (kGallery - 0.2f) / 2, 0},
                        {1, 0, 0}, {0.22f, kGallery - 0.2f, 0.22f});
        }
    }
    const Vector3 belfry = foot + Vector3{0, kPisaBase + kGalleries * kGallery, 0};
    Walls::Slot(stone, Shapes::Column(), kMarble, belfry + Vector3{0, 0.1f, 0}, {1, 0, 0},
                {2 * kPisaRadius + 0.3f, 0.2f, 2 * kPisaRadius + 0.3f});
    for (int k = 0; k < 2; ++k)
        Walls::LayRing(stone, style, belfry + Vector3{0, 0.2f, 0}, kPisaRadius - 0.9f, kSides, k,
                       static_cast<float>(k) * kCourse);
}

void LeaningTowerRoof(Ref<Object> root) {
    const Ref<Object> group = Walls::Group(root, "Roof", "Stone");
    // The extra 0.2 is the belfry's deck, which kPisaTop leaves out.
    const Ref<Object> roof = group->AddChild("Roof", kTowerCentre + Vector3{0, kPisaTop + 0.2f, 0});
    Shapes::Add(roof, "Rim", Shapes::Column(), kMarble, {0, 0.1f, 0},
                {2 * kPisaRadius - 1.4f, 0.2f, 2 * kPisaRadius - 1.4f});
    Shapes::Add(roof, "Cap", Shapes::Cone(), palette::kRoofRed, {0, 0.2f + 0.4f, 0}, {2.4f, 0.8f, 2.4f});
    roof->SetActive(false);
}

// The iron tower: four legs of iron that lean in as they rise, joined by two platforms, in brick piers; the mast
// is its roof. It stands 0.2 deep, as the house lifts it by as much.
constexpr float kIronFoot = -0.2f;
constexpr float kSpread = 3.0f;
// HalfSpread takes a fractional power of 1 - y / 14.5, so heights must stay below this one plus
// 1.5; beyond that the base is negative and the result is not a number. The half spread falls from
// 3.25 at the foot to about 0.3 at the top.
constexpr float kIronHeight = 13.0f;
constexpr int kLegSegments = 13;

/// Half the distance between the legs at height `y` above the piers.
float HalfSpread(float y) { return kSpread * std::pow(1 - y / (kIronHeight + 1.5f), 1.8f) + 0.25f; }

void Platform(Ref<Object> metal, Vector3 at, float half) {
    for (int side = 0; side < 4; ++side) {
        const Quaternion turn = Quaternion::Euler(0, static_cast<float>(side) * 90, 0);
        const Ref<Object> slot = metal->AddChild("Deck", at + turn * Vector3{0, 0, -half});
        slot->SetLocalRotation(turn);
        Shapes::Add(slot, "Beam", Shapes::Cube(), kIron, {}, {2 * half + 0.5f, 0.35f, 0.5f});
        Shapes::Add(slot, "Rail", Shapes::Cube(), kIron, {0, 0.55f, -0.22f}, {2 * half + 0.5f, 0.06f, 0.06f});
        // Seven posts at six equal gaps, from 0.2 beyond one leg to 0.2 beyond the other.
        for (int i = 0; i <= 6; ++i)
            Shapes::Add(slot, "Post", Shapes::Cube(), kIron,
                        {-half - 0.2f + (2 * half + 0.4f) * static_cast<float>(i) / 6, 0.35f, -0.22f},
                        {0.05f, 0.4f, 0.05f});
        slot->SetActive(false);
    }
}

void IronTower(Ref<Object> root) {
    const Ref<Object> metal = Walls::Group(root, "Legs", "Metal");
    const Ref<Object> brick = Walls::Group(root, "Piers", "Brick");
    // The legs stand on the foundation, and the brick piers are built around their feet.
    const Vector3 foot = kTowerCentre + Vector3{0, kIronFoot, 0};
    const float step = kIronHeight / kLegSegments;
    const float decks[] = {3.0f, 7.0f};
    for (int k = 0; k < kLegSegments; ++k) {
        const float low = static_cast<float>(k) * step, high = low + step;
        const auto corner = [&](int i, float y) {
            // Corners go round the square: (-, -), (+, -), (+, +), (-, +). That makes (i + 1) % 4
            // a neighbour, never the corner across.
            const float sx = i == 1 || i == 2 ? 1.0f : -1.0f, sz = i >= 2 ? 1.0f : -1.0f;
            return foot + Vector3{sx * HalfSpread(y), y, sz * HalfSpread(y)};
        };
        for (int i = 0; i < 4; ++i) {
            // A straight piece per segment approximates the curve; a segment starts at the height
            // where the last one ended, so the leg has no breaks.
            const Ref<Object> leg = Beam(metal, kIron, corner(i, low), corner(i, high), k < 4 ? 0.45f : 0.3f);
            // A cross to the next leg on every other segment reads as lattice.
            if (k % 2 == 1 && k < 11) {
                // The braces are children of the leg's slot, so they appear with it, and corners
                // are in the group's space. Taking off the slot's position is enough only because
                // Beam leaves the slot unturned.
                const Vector3 origin = leg->LocalPosition();
                for (const auto& [a, b] : {std::pair{corner(i, low), corner((i + 1) % 4, high)},
                                           {corner(i, high), corner((i + 1) % 4, low)}})
                    Shapes::Add(leg, "Brace", Shapes::Cube(), kIron, (a + b) / 2 - origin,
                                {0.07f, Length(b - a), 0.07f})
                        ->SetLocalRotation(Quaternion::FromTo(kUp, Normalized(b - a)));
            }
        }
        // Open below and closed above, so a deck on a joint is built once: with segments 1 high,
        // the deck at 3.0 belongs to the one from 2 to 3 and not to the next.
        for (const float deck : decks)
            if (deck > low && deck <= high) Platform(metal, foot + Vector3{0, deck, 0}, HalfSpread(deck));
        if (k == 0)
            // The arches between the legs, under the first platform.
            for (int side = 0; side < 4; ++side) {
                const Quaternion turn = Quaternion::Euler(0, static_cast<float>(side) * 90, 0);
                const float half = HalfSpread(2.0f);
                const Ref<Object> arch =
                    metal->AddChild("Arch", foot + Vector3{0, 2.0f, 0} + turn * Vector3{0, 0, -half});
                arch->SetLocalRotation(turn);
                for (int i = -3; i <= 3; ++i) {
                    const float x = static_cast<float>(i) / 3 * half;
                    // A parabola: 0 at the legs, 0.9 in the middle, and 0.8 and 0.5 at the steps
                    // between. The pieces lie level and overlap by 0.05.
                    const float y = 0.9f * (1 - (x / half) * (x / half));
                    Shapes::Add(arch, "Arc", Shapes::Cube(), kIron, {x, y, 0}, {half / 3 + 0.05f, 0.14f, 0.14f});
                }
                arch->SetActive(false);
            }
    }
    // Each pier is two blocks, the upper one 0.04 narrower, on the corners where HalfSpread(0)
    // puts the legs' feet.
    for (const auto& [sx, sz] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
        for (int k = 0; k < 2; ++k)
            Walls::Slot(brick, Shapes::Block(), Materials::Masonry(palette::kBrick),
                        kTowerCentre + Vector3{sx * HalfSpread(0), kIronFoot + (static_cast<float>(k) + 0.5f) * 0.4f,
                                               sz * HalfSpread(0)},
                        {1, 0, 0}, {1.2f - 0.04f * static_cast<float>(k), 0.38f, 1.2f - 0.04f * static_cast<float>(k)});
}

void IronTowerRoof(Ref<Object> root) {
    const Ref<Object> group = Walls::Group(root, "Roof", "Metal");
    const Ref<Object> roof = group->AddChild("Roof", kTowerCentre + Vector3{0, kIronFoot + kIronHeight, 0});
    // At the top the legs reach about 0.3 + 0.15 from the middle, so a cabin 0.9 wide just covers
    // their ends.
    Shapes::Add(roof, "Cabin", Shapes::Block(), kIron, {0, 0.4f, 0}, {0.9f, 0.8f, 0.9f});
    Shapes::Add(roof, "Dome", Shapes::Cone(), kIron, {0, 0.8f + 0.3f, 0}, {0.8f, 0.6f, 0.8f});
    Shapes::Add(roof, "Mast", Shapes::Column(), kIron, {0, 1.4f + 0.9f, 0}, {0.12f, 1.8f, 0.12f});
    Shapes::Add(roof, "Light", Shapes::Ball(), kGold, {0, 3.25f, 0}, {0.22f, 0.22f, 0.22f});
    roof->SetActive(false);
}

}  // namespace

void Landmarks::Register() {
    // `size` is captured by value because the returned builder outlives this call.
    const auto foundation = [](float size) {
        return [size](Ref<Object> root) { HouseModels::Foundation(root, size, size); };
    };
    // The tags given to NoStoreys must be those of the tower's ground groups, so a new material
    // group there needs its tag here too.
    HouseModels::RegisterFolder(
        "House/Bonus/BigBen", ClockTower,
        [](Ref<Object> root) {
            NoStoreys(root, {"Stone", "Wood"});
        },
        ClockTowerRoof, foundation(kStage + 1.2f));
    HouseModels::RegisterFolder(
        "House/Bonus/Pisa", LeaningTower, [](Ref<Object> root) { NoStoreys(root, {"Stone"}); }, LeaningTowerRoof,
        foundation(2 * kPisaRadius + 1.4f));
    // 8.4 across, enough for the piers, which reach 3.25 + 0.6 from the middle.
    HouseModels::RegisterFolder(
        "House/Bonus/Eiffel", IronTower,
        [](Ref<Object> root) {
            NoStoreys(root, {"Metal", "Brick"});
        },
        IronTowerRoof, foundation(2 * kSpread + 2.4f));
}

}  // namespace content
