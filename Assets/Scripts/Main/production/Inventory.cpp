/*
 * Manages a stack of carried pieces that is simply the children of this object, so layout and
 * searches need no list of their own. Child order gives the slots, and pieces are taken from the
 * last child backwards. Layout is a glide on each frame, or a single step on adding when
 * instantArrange is set. Selling detaches the last piece and flies it to the shop, while
 * BuildInventory only finds a piece and leaves it in place.
 */
#include "Main/production/Inventory.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/TimedBooster.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/M.h"
#include "Other/Tools/VectorColorQuaternion/Vector3.h"

using engine::Object;
using engine::Quaternion;
using engine::Vector3;

namespace {

/// The slot of the carried piece `i` in columns of `perColumn`, each further column behind the one before.
Vector3 SlotOf(int i, int perColumn) {
    // At ten to a column, piece 12 is the third of the second column: 0.8 up and 0.4 back.
    return {0, 0.4f * static_cast<float>(i % perColumn), -0.4f * static_cast<float>(i / perColumn)};
}

}  // namespace

void Inventory::OnStart() { instantArrange = !GameController::IsAutoCollect; }

void Inventory::OnFrame() {
    size = Owner()->ChildCount();
    if (!instantArrange) RefreshPos();
}

void Inventory::addInventory(Ref<Object> K) {
    if (const Ref<AudioManager> audio = A::GC()->audioManager) audio->Play(AudioType::Collect);
    K->SetParent(Owner());
    K->SetLocalRotation(Quaternion{});
    RefreshPos();
    if (const Ref<engine::Collider> collider = Gc<engine::Collider>(K)) collider->SetEnabled(false);
    // The tutorial points at the first house; a plot that is still being laid out has none to point at.
    const Ref<LevelSpawner> ls = A::LS();
    if (I(Data::Level) == 1 && !ls->houses.empty()) A::CC()->Tut(ls->houses[0]->Owner(), 1, false);
    A::Vibrate(Vib::Light);
}

void Inventory::decInventory() {
    if (!shop) shop = Child(A::LS()->Sell, LevelSpawner::kSellShopPoint[0], LevelSpawner::kSellShopPoint[1]);
    A::Vibrate(Vib::Light);
    const int count = Owner()->ChildCount();
    if (count > 0) StartRoutine(SellBrick(Owner()->ChildAt(count - 1), shop));
}

engine::Routine Inventory::SellBrick(Ref<Object> Brick1, Ref<Object> Shop) {
    // Off the stack, the piece is out of reach of RefreshPos, which would otherwise pull it back
    // towards its slot in mid-flight.
    Brick1->SetParent(nullptr);
    const Vector3 start = Brick1->Position();
    const Quaternion startRotation = Brick1->Rotation();
    float t = 0;
    while (t < 1) {
        // Scaled to 60 frames a second: a speed of 0.05 takes about a third of a second at any
        // frame rate.
        t += speed * MB::DT() * 60;
        const float progress = M::Clamp01(t);
        Brick1->SetPosition(start + (Shop->Position() - start) * progress);
        Brick1->SetRotation(engine::Slerp(startRotation, Shop->Rotation(), progress));
        co_await engine::kNextFrame;
    }
    Brick1->SetPosition(Shop->Position());
    engine::Destroy(Brick1);
}

void Inventory::RefreshPos() {
    const int perColumn = isInfiniteStack ? 30 : 10;
    const std::vector<Ref<Object>> pieces = Owner()->Children();
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const Vector3 slot = SlotOf(i, perColumn);
        if (instantArrange) {
            pieces[i]->SetLocalPosition(slot);
        } else {
            pieces[i]->SetLocalPosition(V3::Move(pieces[i]->LocalPosition(), slot, 20 * MB::DT()));
        }
    }
}

// The piece found is detached and handed to the caller, who has to place or destroy it; on a null
// result the stack is unchanged.
Ref<Object> Inventory::GetLastChild(std::string_view tag) {
    for (int i = Owner()->ChildCount() - 1; i >= 0; --i) {
        const Ref<Object> piece = Owner()->ChildAt(i);
        if (piece->HasTag(tag)) {
            piece->SetParent(nullptr);
            return piece;
        }
    }
    return nullptr;
}

Ref<Object> Inventory::GetLastChild(MachineType type) { return GetLastChild(NameOf(type)); }

// Unlike GetLastChild, this leaves the piece in the stack. matTf is cleared first, so a miss does
// not leave an earlier find in it.
Ref<Object> Inventory::BuildInventory(std::string_view tag) {
    matTf = nullptr;
    for (int i = Owner()->ChildCount() - 1; i >= 0; --i) {
        const Ref<Object> piece = Owner()->ChildAt(i);
        if (piece->HasTag(tag)) {
            matTf = piece;
            return piece;
        }
    }
    return nullptr;
}

void Inventory::EmptyInventory() {
    for (const Ref<Object>& piece : Owner()->Children()) engine::Destroy(piece);
}

void Inventory::resetInventory() {
    size = 0;
    EmptyInventory();
}

void Inventory::StartInfiniteStack(float time) {
    // A boost already running is neither extended nor restarted.
    if (isInfiniteStack) return;
    if (!booster) booster = Owner()->Add<TimedBooster>();
    booster->StartBoost([this] { OnStopInfiniteStack(); }, time);
    A::CC()->CountDown(time, 1);
    isInfiniteStack = true;
}

// The next layout goes back to 10 a column: 25 pieces in one column become 10, 10 and 5.
void Inventory::OnStopInfiniteStack() { isInfiniteStack = false; }
