/*
 * Reacts to the trigger zones the player walks through, moving pieces between zones, machines and
 * the carried stack, and keeps the coin balance with its texts. Entering a zone starts one-off
 * work or a chain of sales, while staying in one moves at most one piece a call. The inventory is
 * the shared state: pick-ups test its capacity first, and deliveries search it for a fitting
 * piece. Movements, sales and boosts run as routines over several frames, so they look again at
 * flags such as `playerin` and `isSpeedUp` after waiting.
 */
#include "Main/game/Player.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/SkinnedMeshRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Text.h"
#include "Main/Saturated.h"
#include "Main/game/GameController.h"
#include "Main/game/GameSettings.h"
#include "Main/game/House.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/Inventory.h"
#include "Main/production/Machine.h"
#include "Main/production/RVTruck.h"
#include "Main/production/Sell.h"
#include "Main/production/Zone.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/SkinManager.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/VectorColorQuaternion/Vector3.h"

using engine::Object;
using engine::Quaternion;
using engine::Vector3;

namespace {

bool IsMaterialTag(const Ref<Object>& piece) {
    for (std::string_view tag : {"Brick", "Block", "Glass", "Wood", "Metal"})
        if (piece->HasTag(tag)) return true;
    return false;
}

/// The material that a machine takes from the player; false when it takes none.
bool AcceptedMaterial(MachineType machine, MachineType& material) {
    switch (machine) {
        case MachineType::Furniture: material = MachineType::Wood; return true;
        case MachineType::Stone:
        case MachineType::Block: material = MachineType::Brick; return true;
        // `material` is left unwritten here, so a caller may use it only after a true result.
        default: return false;
    }
}

}  // namespace

void Player::OnStart() {
    anim = Gc<engine::Animator>(Child(go(), kAnimator));
    Hide(inventory2);
}

void Player::OnFrame() {
    if (IsDown()) mp = MP();
}

int Player::Capacity() const {
    const Ref<GameSettings> settings = A::GS();
    // Level 0 gives the initial capacity; with settings of 10 and 5, for example, level 3 gives 10
    // + 3 * 5 = 25.
    return settings->PLAYER_InitialCapacity + I(Data::PlayerCap) * settings->PLAYER_CapacityIncreaseAmount;
}

void Player::OnTriggerEnter(Ref<engine::Collider> other) {
    const Ref<Object> piece = other->Owner();
    if (Tag(other, "House")) {
        house = Parent<House>(other);
        house->playerin = true;
        StartRoutine(house->Build(inventory));
    } else if (Tag(other, "Sell")) {
        sell->playerin = true;
        if (inventory->size > 0) StartRoutine(SellFromInventory());
    } else if (Tag(other, "Dynamite")) {
        // Dynamite goes straight onto the stack, with no grid cell to free, unlike the material
        // pieces below.
        if (inventory->HasCapacity(Capacity())) inventory->addInventory(piece);
    } else if (!GameController::IsAutoCollect && IsMaterialTag(piece)) {
        if (inventory->HasCapacity(Capacity())) TakeParkedPiece(piece);
    }
}

void Player::OnTriggerStay(Ref<engine::Collider> other) {
    if (Tag(other, "MaterialZone")) {
        const Ref<Zone> zone = Gc<Zone>(other);
        const Ref<Object> holder = zone->materialZone;
        // An input zone only receives, one piece a call at most; the pick-up further down is for
        // output zones.
        if (zone->input) {
            DeliverToZone(holder, zone->inputMat);
            return;
        }
        const int count = holder->ChildCount();
        if (!GameController::IsAutoCollect || count < 1 || !inventory->HasCapacity(Capacity())) return;
        // Only the ten newest pieces are looked at; the first one parked is taken.
        for (int i = count - 1; i >= std::max(0, count - 10); --i) {
            // With 25 pieces in the holder, indices 24 down to 15 are tried.
            const Ref<Object> piece = holder->ChildAt(i);
            if (Gc<BrickMovement>(piece)->isInZone) {
                TakeParkedPiece(piece);
                return;
            }
        }
    } else if (Tag(other, "RVTruck")) {
        const Ref<Object> holder = Gc<Zone>(other)->materialZone;
        // Pieces come off the end one a call, and a call that finds the holder empty sends the
        // truck away, even if the player's stack is full.
        if (holder->ChildCount() == 0)
            Child<RVTruck>(Parent(other->Owner(), 1), kTruck)->TruckLeave();
        else if (inventory->HasCapacity(Capacity()))
            inventory->addInventory(holder->ChildAt(holder->ChildCount() - 1));
    } else if (Tag(other, "MachineInventory")) {
        FeedMachine(other);
    }
}

void Player::OnTriggerExit(Ref<engine::Collider> other) {
    if (Tag(other, "House"))
        house->playerin = false;
    else if (Tag(other, "Sell"))
        sell->playerin = false;
}

void Player::TakeParkedPiece(Ref<Object> piece) {
    const Ref<BrickMovement> mover = Gc<BrickMovement>(piece);
    // The cell is reached through the mover, so it must be freed before the mover is destroyed.
    mover->LocationData->BrickData.at(mover->mypos) = false;
    mover->LocationData->refreshCanvas();
    // A piece that kept its mover would later block DeliverToZone, which takes a mover to mean
    // that the piece has already been sent.
    engine::Destroy(mover);
    inventory->addInventory(piece);
}

void Player::DeliverToZone(Ref<Object> materialZone, const std::string& inputMat) {
    const Ref<Object> stack = inventory->Owner();
    // Searches from the top of the stack down and sends only the first piece with the wanted tag.
    for (int i = stack->ChildCount() - 1; i >= 0; --i) {
        const Ref<Object> piece = stack->ChildAt(i);
        if (!piece->HasTag(inputMat)) continue;
        // This piece was sent by an earlier call and has not left the stack yet. Returning, rather
        // than trying the next one, keeps deliveries to one at a time.
        if (Gc<BrickMovement>(piece)) return;
        const Ref<BrickMovement> mover = piece->Add<BrickMovement>();
        mover->Move = false;
        // The grid is laid out before the piece joins it, so the first piece lands one row short of it.
        const int n = materialZone->ChildCount() - 1;
        // Ten pieces to a row along z, five rows along x, then a new layer. For n = 63 the offset
        // is x = -1.61 + 4.8 - 4 = -0.81, y = 0.15, z = -0.6. An empty zone has n = -1, where only
        // the remainder turns negative, giving z = -2.2.
        const Vector3 target = Tp(materialZone) + Vector3{-1.61f + 0.8f * (n / 10) - 4.0f * (n / 50),
                                                          -0.25f + 0.4f * (n / 50), -1.8f + 0.4f * (n % 10)};
        StartRoutine(mover->Move2(target, materialZone));
        return;
    }
}

void Player::FeedMachine(Ref<engine::Collider> input) {
    const Ref<Machine> machine = Gc<Machine>(Child(Parent(input), kInputMachine));
    // The wait runs down only during these calls; once it is below zero, each call may move a
    // piece.
    tempWaitTime -= DT();
    MachineType material{};
    const Ref<Object> holder = input->Owner();
    if (tempWaitTime >= 0 || holder->ChildCount() >= kMachineInputLimit || !AcceptedMaterial(machine->type, material))
        return;
    const Ref<Object> piece = inventory->GetLastChild(material);
    if (!piece) return;
    Parent(piece, holder);
    // The piece already belongs to the holder, so the count includes it and n is its own
    // zero-based slot.
    const int n = holder->ChildCount() - 1;
    const bool firstSide = machine->dir == 1;
    const float x0 = firstSide ? -1.0f : -0.5f;
    const float z0 = firstSide ? 0.0f : -1.7f;
    // Three rows of five make a layer of 15. On the first side, n = 17 gives x = -1 - 2.4 + 2.4 =
    // -1, y = 0.9 and z = 0.8.
    const Vector3 target =
        Tp(holder) + Vector3{x0 - 2.4f * (n / 15) + 0.8f * (n / 5), 0.5f + 0.4f * (n / 15), z0 + 0.4f * (n % 5)};
    SwallowMaterial(piece, target);
}

void Player::SwallowMaterial(Ref<Object> item, Vector3 target) { StartRoutine(SwallowMaterialCor(item, target)); }

engine::Routine Player::SwallowMaterialCor(Ref<Object> item, Vector3 target) {
    PlaySound(AudioType::Swallow);
    constexpr float kDuration = 0.1f;
    const Vector3 start = Tp(item);
    const Quaternion startRotation = Tr(item);
    float t = 0;
    do {
        // The machine may take the piece before it lands.
        if (!item) co_return;
        t += DT();
        // The clamp makes the last step land exactly on the target: frames of 0.04 seconds give
        // 0.4, 0.8 and then 1 instead of 1.2.
        const float progress = engine::Clamp01(t / kDuration);
        Tp(item, V3::Lerp(start, target, progress));
        Tr(item, engine::Lerp(startRotation, Quaternion{}, progress));
        co_await engine::kNextFrame;
    } while (t < kDuration);
}

engine::Routine Player::SellFromInventory() {
    // Only a piece really on the stack is counted and paid; `size` lags a frame behind.
    if (inventory->Owner()->ChildCount() == 0) co_return;
    sell->SellLimit -= 1;
    sell->UpdateUI();
    if (sell->SellLimit > 0) EarnMoney(A::GS()->BrickSellInitialPrice + A::GS()->BrickSellIncrease * I(Data::Level));
    // The piece that fills the truck goes unpaid.
    if (sell->SellLimit == 0) StartRoutine(sell->MoveCar());
    // Comes after EarnMoney, which places its text at the top piece while that piece is still on
    // the stack.
    inventory->decInventory();
    co_await engine::Seconds{0.05f};
    // Read again after the pause, so walking out of the zone ends the chain after the current
    // piece.
    if (sell->playerin) {
        if (inventory->size <= 0) co_return;
        // Each sale waits for the one after it, so the first routine finishes only when the whole
        // chain has.
        co_await SellFromInventory();
    } else {
        co_await engine::kNextFrame;
    }
}

void Player::MouseButtonDown() { mp = MP(); }

void Player::SpeedUp(float time, int type) {
    // Started ahead of the stack's move below, because the routine records the stack's local
    // position in order to put it back at the end.
    StartRoutine(SpeedUpCor(time, type));
    // Other types still get the timed boost from the routine, but no countdown or effect.
    if (type != 1 && type != 2) return;
    const Ref<Object> stack = inventory->Owner();
    if (type == 1) {
        A::CC()->CountDown(time, 2);
    } else {
        A::CC()->CountDown(time, 4);
        Tp(stack, Tp(inventory3));
        Tle(stack, 0, 180, 0);
    }
    // The parent stays raised for the boost; SpeedUpCor sets it back to zero.
    Tp(Parent(go()), 0, 0.24f, 0);
    Show(Child(go(), type == 1 ? kSpeedEffect : kStackEffect));
}

engine::Routine Player::SpeedUpCor(float time, int type) {
    const Ref<Object> stack = inventory->Owner();
    const Vector3 stackPosition = Tlp(stack);
    // Layer 1 is off during the boost, with layer 2 or 3 taking its place by type; the end of the
    // routine restores all three weights.
    anim->SetLayerWeight(1, 0);
    isSpeedUp = true;
    if (type == 1) anim->SetLayerWeight(2, 1);
    if (type == 2) anim->SetLayerWeight(3, 1);
    while (time > 0) {
        time -= DT();
        // Another boost that ended, or `DisableSpeedUp`, ends this one too.
        if (!isSpeedUp) time = 0;
        co_await engine::kNextFrame;
    }
    isSpeedUp = false;
    if (type == 2) {
        Tlp(stack, stackPosition);
        Hide(Child(go(), kStackEffect));
    } else if (type == 1) {
        Hide(Child(go(), kSpeedEffect));
    }
    anim->SetLayerWeight(1, 1);
    anim->SetLayerWeight(2, 0);
    anim->SetLayerWeight(3, 0);
    // Undoes the half turn that a type 2 boost gave the stack; for other types it just sets the
    // same rest rotation.
    Tlr(stack, Quaternion{});
    Tp(Parent(go()), 0, 0, 0);
}

void Player::SpeedUpa() { SpeedUp(60, 2); }

void Player::DisableSpeedUp() {
    isSpeedUp = false;
    A::CC()->ResetCountDown();
}

void Player::SpendMoney(int amount) {
    // Stored before the refreshes below, since the HUD is given the balance read back from the
    // saved data.
    Set(Data::Coin, Saturated(std::int64_t{I(Data::Coin)} - amount));
    A::CC()->HudCoin(I(Data::Coin));
    CrtMoneyText(amount, true);
    SkinManager::Instance()->RefreshShopsUI();
    A::CC()->HudPlayerUpgrade();
}

void Player::EarnMoney(int amount) {
    PlaySound(AudioType::CollectMoney);
    // Added in 64 bits because 2,000,000,000 + 500,000,000 would overflow an int before Saturated
    // received it.
    Set(Data::Coin, Saturated(std::int64_t{I(Data::Coin)} + amount));
    SaveAllIncome(amount);
    A::CC()->HudCoin(I(Data::Coin));
    CrtMoneyText(amount, false);
    SkinManager::Instance()->RefreshShopsUI();
    A::CC()->HudPlayerUpgrade();
}

void Player::SaveAllIncome(int amount) { Set(Data::AllIncome, Saturated(std::int64_t{I(Data::AllIncome)} + amount)); }

void Player::CrtMoneyText(int amount, bool isSpending) {
    Vector3 position = Tp(go()) + Vector3{0, 3, 0};
    const Ref<Object> stack = inventory->Owner();
    const int s = inventory->size;
    // Earnings rise from the top piece. `size` can differ from the real child count, so it is
    // checked against it before use as an index; otherwise the text stays three units above the
    // player.
    if (!isSpending && s >= 1 && s <= stack->ChildCount()) position = Tp(stack->ChildAt(s - 1));
    const Ref<Object> text = engine::Copy(FadeText, position, Quaternion{});
    // The label is a grandchild, so both levels must exist before its path is followed.
    if (text->ChildCount() > 0 && text->ChildAt(0)->ChildCount() > 0) {
        const Ref<engine::Text> label = Gc<engine::Text>(Child(text, kFadeLabel));
        label->text = (isSpending ? "-$" : "+$") + std::to_string(amount);
        if (isSpending) label->color = engine::Color{1, 0, 0, 1};
    }
    if (const auto coins = text->GetInChildren<engine::ParticleSystem>(); coins && isSpending) coins->Stop(true, true);
    engine::Destroy(text, 1);
}

void Player::ChangeHat(int index) {
    // All hats are hidden first, so one hat shows whichever was worn before; `index` must name an
    // existing child.
    for (const Ref<Object>& hat : Hats->Children()) Hide(hat);
    Show(Hats->ChildAt(index));
}

void Player::ChangeCostume(int index) {
    // An index outside the costume list makes `at` throw.
    Gc<engine::SkinnedMeshRenderer>(Child(go(), kBody))->SetSharedMaterial(CostumeMaterial.at(index));
}

void Player::PlaySound(AudioType type) {
    if (const Ref<AudioManager> sound = A::GC()->audioManager) sound->Play(type);
}
