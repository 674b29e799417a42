/*
 * Takes dynamite from a player standing in the trigger, one stick at a time, and later blows up
 * what stands around. The count of empty places falls with each bomb; at zero the slot reports
 * itself full to the detonate button. Detonation works only from then on, and only once. It frees
 * the bodies found by an earlier sweep, so that sweep has to run before it.
 */
#include "Main/game/BombSlot.h"

#include <algorithm>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/DetonateButton.h"
#include "Main/game/GameController.h"
#include "Main/game/Player.h"
#include "Main/production/Inventory.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionGameObject.h"

using engine::Quaternion;
using engine::Vector3;

namespace {

/// Seconds a taken bomb flies to its position.
constexpr float kBombFlight = 0.1f;

void PlaySound(AudioType sound) {
    if (const Ref<GameController> gc = A::GC(); gc && gc->audioManager) gc->audioManager->Play(sound);
}

}  // namespace

void BombSlot::OnStart() {
    button = engine::FindFirst<DetonateButton>();
    if (const Ref<Player> player = A::Player()) Inventory = player->inventory;
    // Counts the places still empty, starting from one bomb for each slot.
    price = static_cast<int>(slots.size());
    CallAfter(1, &BombSlot::populateHitObjects);
}

void BombSlot::OnGizmos() {
    const Vector3 centre = raycastTranForm->Position();
    constexpr engine::Color kYellow{1, 0.92f, 0.016f, 1};
    engine::Debug::DrawWireSphere(centre, kBlastRadius, kYellow);
    engine::Debug::DrawWireSphere(centre + Vector3{0, kBlastHeight, 0}, kBlastRadius, kYellow);
}

// Sweeps a sphere straight up, covering a round-ended column between the two spheres that OnGizmos
// draws. Clearing first keeps a repeated call from listing hits twice.
void BombSlot::populateHitObjects() {
    willHitItems.clear();
    for (const engine::RaycastHit& hit :
         engine::Physics::SphereCastAll(raycastTranForm->Position(), kBlastRadius, {0, 1, 0}, kBlastHeight)) {
        // A player who happens to pass by is no part of the building.
        if (!hit.collider->Owner()->HasTag("Player")) willHitItems.push_back(hit);
    }
    engine::Log::Info("bomb slot hits: ", willHitItems.size());
}

void BombSlot::OnTriggerStay(Ref<engine::Collider> other) {
    WaitTime -= A::DT();
    if (!other->Owner()->HasTag("Player") || WaitTime >= 0 || price <= 0) return;
    // Without an inventory there is no bomb to take, but the wait below still starts again.
    if (const Ref<engine::Object> bomb = Inventory ? Inventory->GetLastChild("Dynamite") : Ref<engine::Object>()) {
        price -= 1;
        if (price == 0) SetSlotFull(true);
        // The lowered count is also the index, so places fill from the last: with 3 slots the
        // bombs go to 2, 1 and 0.
        SwallowMaterial(bomb, slots.at(static_cast<std::size_t>(price))->Position());
    }
    WaitTime = kTakeGap;
}

void BombSlot::SetSlotFull(bool value) {
    slotFull = value;
    if (!value) return;
    Hide(zone);
    button->inceaseSlotFullCount();
}

void BombSlot::SwallowMaterial(Ref<engine::Object> item, Vector3 position) {
    PlaySound(AudioType::Swallow);
    // Listed before the flight starts, so that Detonate also destroys a bomb still in the air.
    dynamites.push_back(item);
    StartRoutine(MoveBomb(item, position));
}

engine::Routine BombSlot::MoveBomb(Ref<engine::Object> bomb, Vector3 position) {
    // Detached first, so that the player's movement no longer carries it along.
    bomb->SetParent(nullptr);
    const Vector3 start = bomb->Position();
    const Quaternion startRotation = bomb->Rotation();
    for (float t = 0; t < kBombFlight;) {
        t += A::DT();
        // The clamp lands the bomb exactly on its place: with frames of 0.04 s, f runs 0.4, 0.8,
        // then 1 instead of 1.2.
        const float f = std::clamp(t / kBombFlight, 0.0f, 1.0f);
        // The bomb may have gone off already.
        if (!bomb) co_return;
        bomb->SetPosition(engine::Lerp(start, position, f));
        bomb->SetRotation(engine::Slerp(startRotation, Quaternion{}, f));
        co_await engine::kNextFrame;
    }
}

void BombSlot::Detonate() {
    if (!slotFull || once) return;
    A::Vibrate(Vib::Heavy);
    PlaySound(AudioType::Explosion);
    for (const engine::RaycastHit& hit : willHitItems) {
        // The hits were gathered earlier, so a collider may be gone by now.
        if (!hit.collider) continue;
        // No longer kinematic, the body is moved by physics; a collider without a body stays as it
        // is.
        if (const Ref<engine::Rigidbody> body = hit.collider->AttachedBody()) body->SetKinematic(false);
    }
    if (particle) particle->Play();
    once = true;
    for (const Ref<engine::Object>& bomb : dynamites) engine::Destroy(bomb);
}
