/*
 * Turns wall descriptions into hidden one-piece slots under a part group. Box yields the four runs
 * of a house, LayCourse cuts each run at its openings and fills what is left with bricks or logs,
 * and LayRing lays one course of a round wall. Both layers end in Slot, which makes the object,
 * its drawn child and its tag. Nothing here remembers the height, so the caller raises a wall by
 * passing the next index and a higher foot. The group must have its tag before any slot is laid,
 * because slots copy it.
 */
#include "Content/Houses/Walls.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "Content/Parts/Shapes.h"
#include "Content/Theme/Materials.h"

namespace content {

using namespace engine;

namespace {

/// The spans of a run that no opening cuts at heights from `low` to `high`.
std::vector<std::pair<float, float>> Spans(const Walls::Run& run, float low, float high) {
    // Each opening cuts what the earlier ones left, so openings may overlap and come in any order.
    // A run of 10 with a hole from 4 to 6 leaves 0 to 4 and 6 to 10.
    std::vector<std::pair<float, float>> spans = {{0, run.length}};
    for (const Walls::Opening& hole : run.openings) {
        // The centimetre of slack keeps rounding from cutting a course that only touches the
        // hole's edge. A hole that reaches further in cuts the course over its full height.
        if (hole.top <= low + 0.01f || hole.bottom >= high - 0.01f) continue;
        std::vector<std::pair<float, float>> cut;
        for (auto [from, to] : spans) {
            if (hole.to <= from || hole.from >= to) {
                cut.emplace_back(from, to);
                continue;
            }
            // A hole within the span leaves two parts, one over an end leaves one, and one that
            // covers the span leaves none.
            if (hole.from > from) cut.emplace_back(from, hole.from);
            if (hole.to < to) cut.emplace_back(hole.to, to);
        }
        spans = std::move(cut);
    }
    return spans;
}

}  // namespace

Ref<Object> Walls::Slot(Ref<Object> group, const MeshPtr& mesh, Color color, Vector3 centre, Vector3 direction,
                        Vector3 size) {
    return Slot(group, mesh, Materials::Of(color), centre, direction, size);
}

Ref<Object> Walls::Slot(Ref<Object> group, const MeshPtr& mesh, MaterialPtr material, Vector3 centre, Vector3 direction,
                        Vector3 size) {
    const Ref<Object> slot = group->AddChild("Slot", centre);
    // Tagged like its group, so that scripts reading a slot alone know its material.
    slot->tag = group->tag;
    // A turn of θ about y takes +x to (cos θ, 0, −sin θ).
    slot->SetLocalEulerAngles({0, std::atan2(-direction.z, direction.x) * 180 / std::numbers::pi_v<float>, 0});
    // The size goes on the child, not on the slot. LayCourse counts on this child being the first.
    Shapes::Add(slot, "Piece", mesh, std::move(material), {}, size);
    slot->SetActive(false);
    return slot;
}

int Walls::LayCourse(Ref<Object> group, const Style& style, std::span<const Run> runs, int index, float foot) {
    int laid = 0;
    const float middle = foot + style.course / 2;
    // Openings are measured from the foot of the run, which the run's start carries.
    const float height = style.course - style.gap;
    for (const Run& run : runs) {
        for (auto [from, to] : Spans(run, foot, foot + style.course)) {
            if (style.logs) {
                const Vector3 centre = run.start + run.direction * ((from + to) / 2) + Vector3{0, middle, 0};
                const Ref<Object> slot = Slot(group, Shapes::Column(), Materials::Boards(style.color), centre,
                                              run.direction, {to - from, height, style.depth});
                // The column's axis is y: lay it along the wall.
                const Ref<Object> piece = slot->ChildAt(0);
                piece->SetLocalEulerAngles({0, 0, 90});
                // The quarter turn swaps the child's x and y, so this replaces the scale that Slot
                // gave it: y now carries the length and x the height.
                piece->SetLocalScale({height, to - from, style.depth});
                ++laid;
                continue;
            }
            // Running bond: every other course starts with half a brick; a sliver at the end joins its neighbour.
            float at = from;
            // The bond starts afresh in each span, so a half brick also follows an opening on odd
            // courses.
            float next = index % 2 == 1 ? style.unit / 2 : style.unit;
            while (at < to - 0.01f) {
                float end = std::min(at + next, to);
                // With a unit of 1.6, a rest under 0.48 is too short to stand alone: a span of 5
                // on an even course becomes 1.6, 1.6 and 1.8.
                if (to - end < style.unit * 0.3f) end = to;
                const Vector3 centre = run.start + run.direction * ((at + end) / 2) + Vector3{0, middle, 0};
                // The gap comes off the length while the centre stays, so half of it opens at each
                // end.
                Slot(group, Shapes::Block(), Materials::Masonry(style.color), centre, run.direction,
                     {end - at - style.gap, height, style.depth});
                ++laid;
                at = end;
                next = style.unit;
            }
        }
    }
    return laid;
}

int Walls::LayRing(Ref<Object> group, const Style& style, Vector3 centre, float radius, int sides, int index,
                   float foot) {
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(sides);
    const float middle = radius - style.depth / 2;
    // The side of a polygon drawn around a circle: radius 2 with 8 sides gives about 1.66, less
    // the gap. It takes at least 3 sides, as the tangent runs away at 2.
    const float length = 2 * radius * std::tan(step / 2) - style.gap;
    const float turn = index % 2 == 1 ? step / 2 : 0;
    for (int i = 0; i < sides; ++i) {
        const float angle = static_cast<float>(i) * step + turn;
        const Vector3 out{std::cos(angle), 0, std::sin(angle)};
        // Pieces run along the wall, square to the way out.
        Slot(group, Shapes::Block(), Materials::Masonry(style.color),
             centre + out * middle + Vector3{0, foot + style.course / 2, 0}, {-out.z, 0, out.x},
             {length, style.course - style.gap, style.depth});
    }
    return sides;
}

std::vector<Walls::Run> Walls::Box(Vector3 centre, float width, float depth, float thickness,
                                   std::span<const Opening> front, std::span<const Opening> side,
                                   std::span<const Opening> back) {
    const float w = width / 2, d = depth / 2, t = thickness;
    const float between = depth - 2 * t;
    // Both sides share one list of openings, but they run in opposite directions, so a hole near
    // the front on one side lies near the back on the other.
    return {
        {centre + Vector3{-w, 0, -d + t / 2}, {1, 0, 0}, width, front},
        {centre + Vector3{w - t / 2, 0, -d + t}, {0, 0, 1}, between, side},
        {centre + Vector3{w, 0, d - t / 2}, {-1, 0, 0}, width, back},
        {centre + Vector3{-w + t / 2, 0, d - t}, {0, 0, -1}, between, side},
    };
}

Ref<Object> Walls::Group(Ref<Object> root, std::string name, std::string tag) {
    const Ref<Object> group = root->AddChild(std::move(name));
    group->tag = std::move(tag);
    return group;
}

}  // namespace content
