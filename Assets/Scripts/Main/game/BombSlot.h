#pragma once

#include <vector>

#include "Engine/Physics/RaycastHit.h"
#include "Engine/Scene/Object.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

using engine::Ref;

class DetonateButton;
class Inventory;

/// One bomb rack of the demolition site. The player stands in its trigger and hands over carried "Dynamite", one
/// piece per `kTakeGap` seconds, until every bomb position holds one; a full rack counts on the site's button and
/// goes off, once, when the button is pressed.
class BombSlot : public engine::Component {
public:
    /// Seconds between two bombs taken.
    static constexpr float kTakeGap = 0.2f;
    /// The blast frees what a sphere of this radius meets on its way `kBlastHeight` up from `raycastTranForm`.
    static constexpr float kBlastRadius = 2.5f;
    static constexpr float kBlastHeight = 4;

    /// The bomb positions; the first bomb goes to the last one.
    std::vector<Ref<engine::Object>> slots;
    /// The centre of the blast.
    Ref<engine::Object> raycastTranForm;
    /// The rack's ground marking, hidden once it is full.
    Ref<engine::Object> zone;
    /// The bombs delivered, which stay where they landed, without a parent, until the blast.
    std::vector<Ref<engine::Object>> dynamites;
    /// Found in the scene when the rack starts.
    Ref<DetonateButton> button;
    /// May be empty.
    Ref<engine::ParticleSystem> particle;
    bool slotFull = false;
    /// Found 1 s after the start, once the site has settled; only hits with a rigid body are freed.
    std::vector<engine::RaycastHit> willHitItems;
    /// Bombs still missing.
    int price = 0;
    /// The player's carried stack.
    Ref<::Inventory> Inventory;
    /// Seconds until the next bomb may be taken.
    float WaitTime = 0;
    /// The rack has gone off.
    bool once = false;

    void OnStart() override;
    void OnGizmos() override;
    void OnTriggerStay(Ref<engine::Collider> other) override;

    void populateHitObjects();
    void SetSlotFull(bool value);
    /// Takes `item` in and flies it to `position`, a world position.
    void SwallowMaterial(Ref<engine::Object> item, engine::Vector3 position);
    /// Goes off when full and not yet gone off.
    void Detonate();

private:
    engine::Routine MoveBomb(Ref<engine::Object> bomb, engine::Vector3 position);
};
