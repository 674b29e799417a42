/*
 * Builds a tappable tile under the component's object when the component is created, then counts
 * and logs the taps.
 */
#include "Sdk/CrossPromotion.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Sdk/Overlay.h"

namespace sdk {

using namespace engine;

void CrossPromotion::OnCreate() {
    // A copy of the widget comes with a copy of its tile.
    if (tile_) return;
    if (!Owner()->Get<RectTransform>()) RectTransform::Require(*Owner())->SetSizeDelta({240, 240});
    const Ref<Image> tile = Overlay::AddFill(Owner(), "MoreGames")->Owner()->Add<Image>();
    tile->color = Overlay::kAccent;
    const Ref<Text> label = Overlay::AddLabel(tile->Owner(), "Label", "More games", {}, {}, 40, Overlay::kPaper);
    // The label is added with no size of its own, so anchors on the tile's opposite corners are
    // what give it the tile's area.
    label->Owner()->Get<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    const Ref<Button> button = tile->Owner()->Add<Button>();
    button->onClick.Add(Ref<CrossPromotion>(this), &CrossPromotion::Tapped);
    // Set last; from here on the check at the top stops a second tile.
    tile_ = tile->Owner();
}

void CrossPromotion::Tapped() {
    ++taps_;
    Log::Info("Cross promotion: More games tapped");
}

}  // namespace sdk
