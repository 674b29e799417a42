/*
 * Fits four edge images to their frame and tints them like the piece that the house can take next.
 * The layout is redone only when the frame's size differs from the one last laid, and the colour
 * is written only when it changes. Part groups are tried in child order, and the first that can be
 * built and yields a colour wins.
 */
#include "Content/Houses/ZoneEdge.h"

#include <optional>

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Main/game/MaterialStatus.h"

namespace content {

using namespace engine;

namespace {

/// The colour of the pieces that `group` takes: that of the first slot's piece, which carries the level's material.
std::optional<Color> PieceColor(const Object& group) {
    // A group without a drawn piece gives no colour, and the caller then tries the next group.
    if (group.ChildCount() == 0 || group.ChildAt(0)->ChildCount() == 0) return std::nullopt;
    const Ref<MeshRenderer> piece = group.ChildAt(0)->ChildAt(0)->Get<MeshRenderer>();
    if (!piece || !piece->SharedMaterial()) return std::nullopt;
    return piece->SharedMaterial()->GetColor().WithAlpha(1);
}

}  // namespace

void ZoneEdge::OnFrame() {
    const Ref<Object> house = Owner()->Parent();
    if (!house || house->ChildCount() == 0 || Owner()->ChildCount() == 0) return;
    const Ref<Object> frame = Owner()->ChildAt(0)->ChildAt(0);
    if (frame->ChildCount() < 4) return;

    const Vector2 size = frame->Get<RectTransform>()->Size();
    if (size != laidFor_) {
        laidFor_ = size;
        const float w = size.x / 2, h = size.y / 2, e = width / 2;
        // The upright sides take the full height and the other two fit between them, so no corner
        // is covered twice. A frame of 10 by 6 with width 0.2 gets near and far edges 9.6 long, at
        // y −2.9 and 2.9.
        const Vector2 places[] = {{-w + e, 0}, {w - e, 0}, {0, -h + e}, {0, h - e}};
        const Vector2 sizes[] = {
            {width, size.y}, {width, size.y}, {size.x - 2 * width, width}, {size.x - 2 * width, width}};
        for (int i = 0; i < 4; ++i) {
            const Ref<RectTransform> side = frame->ChildAt(i)->Get<RectTransform>();
            side->SetSizeDelta(sizes[i]);
            side->SetAnchoredPosition(places[i]);
        }
    }

    std::optional<Color> next;
    for (const Ref<Object>& group : house->ChildAt(0)->Children()) {
        const Ref<MaterialStatus> status = group->Get<MaterialStatus>();
        if (!status || status->IsFull() || !status->CheckBuildable()) continue;
        next = PieceColor(*group);
        if (next) break;
    }
    if (!next || *next == shown_) return;
    shown_ = *next;
    for (int i = 0; i < 4; ++i) frame->ChildAt(i)->Get<Image>()->color = shown_;
}

}  // namespace content
