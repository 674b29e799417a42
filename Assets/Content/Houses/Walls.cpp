#include "Content/Houses/Walls.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Content/Parts/Shapes.h"

namespace content {

using namespace engine;

namespace {

/// The spans of a run that no opening cuts at heights from `low` to `high`.
std::vector<std::pair<float, float>> Spans(const Walls::Run& run, float low, float high) {
    std::vector<std::pair<float, float>> spans = {{0, run.length}};
    for (const Walls::Opening& hole : run.openings) {
        if (hole.top <= low + 0.01f || hole.bottom >= high - 0.01f) continue;
        std::vector<std::pair<float, float>> cut;
        for (auto [from, to] : spans) {
            if (hole.to <= from || hole.from >= to) {
                cut.emplace_back(from, to);
                continue;
            }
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
    const Ref<Object> slot = group->AddChild("Slot", centre);
    // A turn of θ about y takes +x to (cos θ, 0, −sin θ).
    slot->SetLocalEulerAngles({0, std::atan2(-direction.z, direction.x) * 180 / std::numbers::pi_v<float>, 0});
    Shapes::Add(slot, "Piece", mesh, color, {}, size);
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
                const Ref<Object> slot =
                    Slot(group, Shapes::Column(), style.color, centre, run.direction, {to - from, height, style.depth});
                // The column's axis is y: lay it along the wall.
                const Ref<Object> piece = slot->ChildAt(0);
                piece->SetLocalEulerAngles({0, 0, 90});
                piece->SetLocalScale({height, to - from, style.depth});
                ++laid;
                continue;
            }
            // Running bond: every other course starts with half a brick; a sliver at the end joins its neighbour.
            float at = from;
            float next = index % 2 == 1 ? style.unit / 2 : style.unit;
            while (at < to - 0.01f) {
                float end = std::min(at + next, to);
                if (to - end < style.unit * 0.3f) end = to;
                const Vector3 centre = run.start + run.direction * ((at + end) / 2) + Vector3{0, middle, 0};
                Slot(group, Shapes::Block(), style.color, centre, run.direction,
                     {end - at - style.gap, height, style.depth});
                ++laid;
                at = end;
                next = style.unit;
            }
        }
    }
    return laid;
}

}  // namespace content
