#pragma once

#include <vector>

#include "Engine/Scene/Object.h"

using engine::Ref;

class BombSlot;
class DestroyAbleBuilding;

/// The demolition site's button, on a sphere trigger. Hidden until the first rack is full; stepping on it sets off
/// the full racks, and once every rack is full it brings the building down.
class DetonateButton : public engine::Component {
public:
    /// How far the top sinks while the player stands on it.
    static constexpr float kPressedDepth = 0.3f;

    std::vector<Ref<BombSlot>> bombSlots;
    /// The button's top, which sinks when pressed, and its base.
    Ref<engine::Object> smallCyl;
    Ref<engine::Object> bigCyl;
    /// The ground marking, hidden once every rack is full.
    Ref<engine::Object> zone;
    /// The old building on show; set by the site's selector.
    Ref<DestroyAbleBuilding> building;
    bool showButton = false;
    /// Full racks counted so far.
    int bombslotFullCount = 0;

    void OnStart() override;
    void OnTriggerEnter(Ref<engine::Collider> other) override;
    void OnTriggerExit(Ref<engine::Collider> other) override;

    /// Shows or hides the top, the base and the trigger together.
    void ShowButton(bool value);
    void HideButton();
    /// One more rack is full; by the racks.
    void inceaseSlotFullCount();
};
