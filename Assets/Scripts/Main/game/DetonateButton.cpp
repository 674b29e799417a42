/*
 * Runs the demolition from the button's side. Racks report in through inceaseSlotFullCount, the
 * first report reveals the button, and the player's step on it sets off the racks and, when the
 * count is complete, the building.
 */
#include "Main/game/DetonateButton.h"

#include "Engine/Physics/SphereCollider.h"
#include "Main/game/BombSlot.h"
#include "Main/game/DestroyAbleBuilding.h"
#include "Other/Extentions/ExtensionGameObject.h"

namespace {

/// Seconds the button stays after the building has fallen.
constexpr float kHideDelay = 1;

}  // namespace

void DetonateButton::OnStart() { ShowButton(false); }

void DetonateButton::ShowButton(bool value) {
    // The trigger goes with the visuals, so a hidden button cannot be pressed.
    if (const Ref<engine::SphereCollider> trigger = Owner()->Get<engine::SphereCollider>()) trigger->SetEnabled(value);
    Active(smallCyl, value);
    Active(bigCyl, value);
    showButton = value;
}

void DetonateButton::HideButton() { ShowButton(false); }

// With three racks, the first call shows the button and the third hides the marking, so each rack
// may report just once.
void DetonateButton::inceaseSlotFullCount() {
    bombslotFullCount += 1;
    if (!showButton) ShowButton(true);
    if (bombslotFullCount == static_cast<int>(bombSlots.size())) Hide(zone);
}

void DetonateButton::OnTriggerEnter(Ref<engine::Collider> other) {
    if (!other->Owner()->HasTag("Player")) return;
    smallCyl->SetLocalPosition({0, -kPressedDepth, 0});
    for (const Ref<BombSlot>& slot : bombSlots) slot->Detonate();
    if (bombslotFullCount >= static_cast<int>(bombSlots.size())) {
        building->SetRigidBodiesFree();
        CallAfter(kHideDelay, &DetonateButton::HideButton);
    }
}

void DetonateButton::OnTriggerExit(Ref<engine::Collider> other) {
    if (other->Owner()->HasTag("Player")) smallCyl->SetLocalPosition({});
}
