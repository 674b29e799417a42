/*
 * Runs one material counter in the row. `Init` binds it to a part group; the row then copies the
 * group's `size` in and calls `RefreshUI` every frame, which writes the number, retires a full
 * counter and sorts the row step by step. `OnFrame` only moves the icon holder, so that a change
 * of place is seen as a glide.
 */
#include "Main/screens/ResourceCounterItemUI.h"

#include <algorithm>
#include <string_view>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/screens/ResourceCounterUI.h"
#include "Other/Extentions/ExtensionGameObject.h"

namespace {

/// Materials that take one piece per slot; every other material fills two slots with each piece.
bool TakesOnePiecePerSlot(std::string_view tag) {
    for (std::string_view single : {"Glass", "Metal", "PaintBall", "Glass2", "Brick3_1", "Brick3_2"}) {
        if (tag == single) return true;
    }
    return false;
}

}  // namespace

void ResourceCounterItemUI::OnFrame() {
    if (!active || !LevelSpawner::IsFurnitureLevel()) return;
    const engine::Vector3 place = Owner()->Position();
    // Works in world positions, because the holder is a child and would otherwise jump along with
    // its counter. A frame of 0.02 seconds covers a tenth of the remaining way, and the clamp
    // prevents overshooting.
    Item->SetPosition(lastPos + (place - lastPos) * std::min(1.0f, std::max(0.0f, A::DT() * 5)));
    lastPos = Item->Position();
}

void ResourceCounterItemUI::Init(Ref<MaterialStatus> main, Ref<MaterialStatus> secondary) {
    mainMaterial = main;
    secondaryMaterial = secondary;
    maxsize = main->maxsize;
    size = main->size;
    Item = Child(Owner(), kIconHolder);
    Item->SetPosition(Owner()->Position());
    lastPos = Owner()->Position();
    // `RefreshUI` hides the background when the last visible counter is full, so a new counter has
    // to bring it back.
    Owner()->Parent()->ChildAt(ResourceCounterUI::kBackground)->SetActive(true);
    active = true;
    if (Owner()->IsActive()) StartRoutine(RefreshUIDelay());
}

void ResourceCounterItemUI::RefreshUI() {
    const int missing = maxsize - size;
    const bool onePerSlot = !GameController::IsBonusLevel && TakesOnePiecePerSlot(mainMaterial->Owner()->tag);
    // Rounded up, since two slots make one piece: 5 missing slots show 3. On bonus levels every
    // material is counted this way.
    ItemText->text = std::to_string(onePerSlot ? missing : (missing + 1) / 2);

    const Ref<engine::Object> row = Owner()->Parent();
    if (size == maxsize) {
        bool otherShown = false;
        for (int i = ResourceCounterUI::kFirstCounter; i < row->ChildCount(); ++i) {
            const Ref<engine::Object> counter = row->ChildAt(i);
            // This counter is still active here, so it must be left out of the search.
            if (counter != Owner() && counter->IsActive()) otherShown = true;
        }
        if (!otherShown) row->ChildAt(ResourceCounterUI::kBackground)->SetActive(false);
        if (FIRST) {
            // The mark goes two ways: to the next counter the row adds, and to the one before
            // this, which is refreshed at once. If that one is full as well it passes the mark on,
            // down to the first counter.
            row->Get<ResourceCounterUI>()->FIRST = true;
            const int index = Owner()->SiblingIndex();
            if (index > ResourceCounterUI::kFirstCounter) {
                if (const Ref<ResourceCounterItemUI> before = row->ChildAt(index - 1)->Get<ResourceCounterItemUI>()) {
                    before->FIRST = true;
                    before->RefreshUI();
                }
            }
        }
        Owner()->SetActive(false);
    }

    // Read afresh, because refreshing the counter before may have changed the order.
    const int index = Owner()->SiblingIndex();
    if (mainMaterial->CheckBuildable()) {
        ItemText->color.a = 1;
        ItemIcon->color.a = 1;
        // An empty answer equals neither `false` nor `true`, so a neighbour without a bound group
        // is never swapped with. Buildable counters thus drift to the end, one place a refresh.
        if (index < row->ChildCount() - 1 && BuildableCounterAt(index + 1) == false)
            Owner()->SetSiblingIndex(index + 1);
    } else {
        ItemText->color.a = TextColorTransparent.a;
        ItemIcon->color.a = ImageColorTransparent.a;
        // From index 2 the neighbour is at least 1, which keeps the background at child 0.
        if (index >= 2 && BuildableCounterAt(index - 1) == true) Owner()->SetSiblingIndex(index - 1);
    }
}

engine::Routine ResourceCounterItemUI::RefreshUIDelay() {
    co_await engine::kNextFrame;
    lastPos = Owner()->Position();
}

std::optional<bool> ResourceCounterItemUI::BuildableCounterAt(int index) const {
    const Ref<ResourceCounterItemUI> other = Owner()->Parent()->ChildAt(index)->Get<ResourceCounterItemUI>();
    if (!other || !other->mainMaterial) return std::nullopt;
    return other->mainMaterial->CheckBuildable();
}
