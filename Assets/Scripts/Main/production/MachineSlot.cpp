#include "Main/production/MachineSlot.h"

#include <string>

#include "Engine/Core/Strings.h"

#include "Engine/Graphics/Material.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/TextMesh.h"
#include "Main/game/CameraController.h"
#include "Main/game/GameController.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Inventory.h"
#include "Main/production/Machine.h"
#include "Main/production/Zone.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Color;
using engine::Vector3;

namespace {

constexpr int kModularLayout = 999;
/// Seconds between two paid pieces.
constexpr float kPaymentGap = 0.04f;
/// Seconds a paid piece takes to fly into the pad.
constexpr float kSwallowDuration = 0.1f;
/// Payment icons are drawn brighter than their material.
constexpr float kIconBrightness = 1.4f;

/// A level material that is not picked yet shows white.
Color ColorOf(const engine::MaterialPtr& material) { return material ? material->GetColor() : engine::kWhite; }

/// Stands the machine's upgrade panel where the player, taking pieces from the output zone with a tall stack, never
/// stands in front of it, whichever way the pad turns the machine: square to the camera, beside the zone on the side
/// where the machine lies on the screen. Left of the zone it goes past the machine's far end; right of it, where the
/// camera leaves less room, it stands behind the machine and nearer the zone, so that it stays whole on the screen.
void PlacePanel(const Ref<engine::Object>& machine) {
    const Ref<engine::Object> panel = Child(machine, Machine::kUpgradePanel);
    const Vector3 zone = Child(machine, Machine::kOutputZone)->Position();
    const bool leftOfZone = machine->Position().x < zone.x;
    panel->SetPosition(zone + (leftOfZone ? Vector3{-7.4f, 5.85f, 0} : Vector3{4.95f, 4.2f, 2.6f}));
    panel->SetRotation(engine::Quaternion{});
}

}  // namespace

void MachineSlot::SetPrice(int price) {
    Price = price;
    priceText->text = std::to_string(Price);
}

void MachineSlot::SpawnMachine(bool bought) {
    const Ref<engine::Object> machine = InstantiateMachine();
    machine->SetRotation(Owner()->Rotation());
    PlacePanel(machine);
    A::LS()->Machines.push_back(machine);
    Hide(Owner());
    if (!bought) return;

    Set(Data::NumberOfMachines, I(Data::NumberOfMachines) + 1);
    const Ref<engine::Object> pads = Owner()->Parent();
    for (int later = Owner()->SiblingIndex() + 1; later < std::min(pads->ChildCount(), 8); ++later) {
        if (pads->ChildAt(later)->IsActiveSelf()) return;
    }
    if (I(Data::Level) == 1) return;
    A::CM()->Focus(Child(A::LS()->Shop, LevelSpawner::kShopFocus));
}

void MachineSlot::ChangeIcon(MachineType type) {
    for (const Ref<engine::Object>& icon : icons) Hide(icon);
    const Color color = PickMaterial(type);
    const Ref<engine::Object> icon = icons.at(static_cast<std::size_t>(type));
    icon->Get<engine::Graphic>()->color = color;
    Show(icon);
}

void MachineSlot::SetMachineText(MachineType type) {
    std::string text(NameOf(type));
    // A city-map house level names its many brick kinds by their material alone.
    if (I(Data::MetaHouseLevel) >= 1 && !text.starts_with('W')) text.resize(std::min<std::size_t>(text.size(), 5));
    if (type == MachineType::Furniture) text = "Plank";
    if (type == MachineType::Metal) text = "Steel";
    MachineText->text = text;
}

void MachineSlot::SetPriceType(MachineType type) {
    ChangeIcon(type);
    priceType = type;
}

void MachineSlot::SetInsMachineType(MachineType type) {
    InsMachineType = type;
    SetMachineText(type);
}

void MachineSlot::SetPriceT(std::string text) { MachineText->text = std::move(text); }

void MachineSlot::OnStart() {
    if (const Ref<Player> player = A::Player()) Inventory = player->inventory;
    SetPrice(Price);
}

void MachineSlot::OnTriggerStay(Ref<engine::Collider> other) {
    WaitTime -= A::DT();
    if (!other->Owner()->HasTag("Player") || WaitTime >= 0 || Price <= 0) return;
    if (const Ref<engine::Object> piece = A::Player()->inventory->GetLastChild(priceType)) {
        Price -= 1;
        priceText->text = std::to_string(Price);
        A::Vibrate(Vib::Light);
        StartRoutine(SwallowMaterial(piece, Price));
    }
    WaitTime = kPaymentGap;
}

engine::Routine MachineSlot::SwallowMaterial(Ref<engine::Object> piece, int price) {
    const Vector3 from = piece->Position();
    if (const Ref<AudioManager>& audio = A::GC()->audioManager) audio->Play(AudioType::Swallow);
    for (float elapsed = 0; elapsed < kSwallowDuration; elapsed += A::DT()) {
        // The piece may be gone; the payment it made still counts.
        if (piece) piece->SetPosition(engine::Lerp(from, Owner()->Position(), elapsed / kSwallowDuration));
        co_await engine::kNextFrame;
    }
    engine::Destroy(piece);
    if (price == 0) SpawnMachine(true);
}

Ref<engine::Object> MachineSlot::GetMachineByType() {
    if (ABTestManager::Instance->NewContent2 == kModularLayout) return ModularMachine;
    return MachineNamedFor(InsMachineType);
}

Ref<engine::Object> MachineSlot::MachineNamedFor(MachineType type) const {
    const std::string_view name = NameOf(type);
    for (const Ref<engine::Object>& machine : machines) {
        if (machine->name.find(name) != std::string::npos) return machine;
    }
    return nullptr;
}

Ref<engine::Object> MachineSlot::InstantiateMachine() {
    const Ref<engine::Object> pf = GetMachineByType();
    if (!pf)
        throw std::out_of_range(engine::Concat("the pad has no machine template named for ", NameOf(InsMachineType)));
    const Ref<engine::Object> copy = engine::Copy(pf, Owner()->Position(), engine::Quaternion{});
    const Ref<engine::Object> group = Child(copy, Machine::kGroup);
    group->SetEulerAngles(rotation);
    // The output zone, the crew and the floor stand beside the parts of the group that they serve, so they turn
    // with it about the machine's centre; the output zone only moves, so that its marks read from the front as
    // before. The upgrade panel is placed once the machine stands turned like its pad.
    const Ref<engine::Object> panel = Child(copy, Machine::kUpgradePanel);
    const engine::Quaternion turn = group->LocalRotation();
    for (const Ref<engine::Object>& part : copy->Children()) {
        if (part == group || part == panel) continue;
        part->SetLocalPosition(turn * part->LocalPosition());
        if (!part->Get<Zone>()) part->SetLocalRotation(turn * part->LocalRotation());
    }
    Owner()->name += "spawnedmachine";
    if (ABTestManager::Instance->NewContent2 == kModularLayout) {
        const Ref<Machine> machine = Child(copy, Machine::kMachine)->Get<Machine>();
        machine->type = InsMachineType;
        // A modular machine makes the piece that its type's own machine makes, and carries its type in its name,
        // where carriers look for the zone of a material.
        if (const Ref<engine::Object> own = MachineNamedFor(InsMachineType)) {
            machine->spawnablePf = Child(own, Machine::kMachine)->Get<Machine>()->spawnablePf;
        }
        copy->name = engine::Concat(NameOf(InsMachineType), copy->name);
    }
    return copy;
}

Color MachineSlot::PickMaterial(MachineType type) {
    Color color;
    switch (type) {
        case MachineType::Brick1_1: color = {0.7924528f, 0.3022297f, 0.04859383f, 1}; break;
        case MachineType::Brick1_2: color = {0.490566f, 0.1899933f, 0, 1}; break;
        case MachineType::Brick1_3: color = {0.9622642f, 0.5786788f, 0.3404236f, 1}; break;
        case MachineType::Brick2_2: color = {0.6415094f, 0.2874689f, 0.4852276f, 1}; break;
        case MachineType::Brick3_1: color = {0.7882354f, 0.627451f, 0.5254902f, 1}; break;
        case MachineType::Brick3_2: color = {0.8018868f, 0.5333304f, 0.6838399f, 1}; break;
        default: {
            const Ref<LevelSpawner> spawner = A::LS();
            spawner->PickMaterials();
            switch (type) {
                case MachineType::Glass: return ColorOf(spawner->glassMaterial) * kIconBrightness;
                case MachineType::Block: return ColorOf(spawner->blockMaterial) * kIconBrightness;
                case MachineType::Brick: return ColorOf(spawner->brickMaterial) * kIconBrightness;
                default: return ColorOf(spawner->whiteMat);
            }
        }
    }
    return color * kIconBrightness;
}
