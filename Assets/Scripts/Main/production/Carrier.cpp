#include "Main/production/Carrier.h"

#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/HouseManager.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/MaterialStatus.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/Inventory.h"
#include "Main/production/Zone.h"
#include "Other/Extentions/ExtensionGameObject.h"

using engine::Object;
using engine::Vector3;

namespace {

constexpr int kStanding = 0;
constexpr int kWalking = 1;
/// How close, across the ground, counts as arrived.
constexpr float kArrived = 0.6f;
/// How many of a zone's newest pieces are looked at for a parked one.
constexpr int kLookedAt = 10;
/// The navigation data lies this far towards the road from the plot's ground.
constexpr float kNavMeshOffsetZ = -12;

float Across(Vector3 a, Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

Ref<Object> HouseSlots() { return A::LS()->houseManager->Owner(); }

}  // namespace

void Carrier::OnEnable() {
    const Ref<LevelSpawner> ls = A::LS();
    const Vector3 at = ls->mainGround->Position() + Vector3{0, 0, kNavMeshOffsetZ};
    m_NavMeshInstance = engine::NavMesh::Add(m_NavMeshData, at);
    if (!RVCarrier) BeginWork();
}

void Carrier::OnStart() {
    Build = true;
    anim = Child<engine::Animator>(Owner(), kAnimator);
    SetState(kWalking);
    BeginWork();
}

void Carrier::BeginWork() {
    const Ref<Object> slots = HouseSlots();
    // Before the plot's houses are laid out there is nowhere to go; the next enabling or hire begins again.
    if (slots->ChildCount() == 0) return;
    xthHouse = Owner()->SiblingIndex() % slots->ChildCount();
    BuildPosition = slots->ChildAt(xthHouse)->Position() - Vector3{0, 0.4f, 0};
    GetMaterial(Target);
    Build = true;
    agent->SetDestination(BuildPosition);
}

void Carrier::AdvanceToNextHouse() {
    const Ref<Object> slots = HouseSlots();
    if (slots->ChildCount() == 0) return;
    xthHouse = (xthHouse + 1) % slots->ChildCount();
    BuildPosition = slots->ChildAt(xthHouse)->Position() - Vector3{0, 0.4f, 0};
    agent->SetDestination(BuildPosition);
    Build = true;
}

void Carrier::GetMaterial(MachineType target) {
    const std::string_view name = NameOf(target);
    for (const Ref<Zone>& zone : engine::FindAll<Zone>()) {
        const Ref<Object> parent = zone->Owner()->Parent();
        if (parent && parent->name.find(name) != std::string::npos) TargetPosition = zone->Owner()->Position();
    }
}

void Carrier::OnFrame() {
    const Vector3 here = Owner()->Position();
    if (RVCarrier) {
        const Vector3 home = Owner()->Parent()->Position();
        if (Across(here, home) >= kArrived) {
            agent->SetDestination(home);
        } else {
            SetState(kStanding);
            Owner()->SetEulerAngles({0, -180, 0});
            agent->ResetPath();
        }
        return;
    }
    if (Build) {
        if (Across(here, BuildPosition) >= kArrived) return;
        engine::Log::Info("Time to Build");
        SetState(kWalking);
        agent->SetDestination(TargetPosition);
        Build = false;
        // At a finished house the build zone is hidden, so nothing turned the carrier onward.
        if (!insideBuild) AdvanceToNextHouse();
    } else if (Across(here, TargetPosition) < kArrived) {
        SetState(kStanding);
        agent->ResetPath();
    }
}

bool Carrier::ChooseTarget(bool log) {
    const std::vector<MachineType> candidates = CandidateMaterials(log);
    if (candidates.empty()) return false;
    Target = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    GetMaterial(Target);
    return true;
}

std::vector<MachineType> Carrier::CandidateMaterials(bool log) const {
    std::vector<MachineType> candidates;
    for (const Ref<MaterialStatus>& group : Childs<MaterialStatus>(house->GetHouseModel())) {
        if (!group->CheckBuildable() || group->size >= group->maxsize) continue;
        candidates.push_back(group->type);
        if (log) engine::Log::Info(NameOf(group->type));
    }
    return candidates;
}

void Carrier::OnTriggerEnter(Ref<engine::Collider> other) {
    if (!other->Owner()->HasTag("House")) return;
    insideBuild = true;
    house = Parent<House>(other->Owner());
    house->playerin = true;
    StartRoutine(house->Build(inventory));
    // The carrier walks on to the house slot, where it turns towards the material.
    if (!ChooseTarget(true)) AdvanceToNextHouse();
}

void Carrier::OnTriggerExit(Ref<engine::Collider> other) {
    const Ref<Object> zone = other->Owner();
    if (zone->HasTag("MaterialZone")) {
        insideBuild = false;
        return;
    }
    if (!zone->HasTag("House")) return;
    insideBuild = false;
    if (inventory->Owner()->ChildCount() == 0) return;
    inventory->EmptyInventory();
    // Only the player's leaving ends a build; the carrier keeps the house building for whoever is still inside.
    house->playerin = true;
    if (ChooseTarget(false))
        agent->SetDestination(TargetPosition);
    else
        AdvanceToNextHouse();
}

void Carrier::OnTriggerStay(Ref<engine::Collider> other) {
    if (!other->Owner()->HasTag("MaterialZone") || !GameController::IsAutoCollect) return;
    // Only the zone of the material it went for: on the way to a machine behind another one, the carrier would fill
    // up with pieces its house cannot use yet, and drop them all on leaving the house.
    const Ref<Object> machine = other->Owner()->Parent();
    if (!machine || machine->name.find(NameOf(Target)) == std::string::npos) return;
    const Ref<Object> pieces = Gc<Zone>(other->Owner())->materialZone;
    const int count = pieces->ChildCount();
    if (count < 1) return;
    if (!inventory->HasCapacity(kLoad)) {
        Build = true;
        agent->SetDestination(BuildPosition);
        SetState(kWalking);
        return;
    }
    int index = count - 1;
    for (int looked = 0; looked < kLookedAt; ++looked) {
        const Ref<Object> piece = pieces->ChildAt(index);
        const Ref<BrickMovement> mover = piece->Get<BrickMovement>();
        if (mover && mover->isInZone) {
            mover->LocationData->BrickData.at(mover->mypos) = false;
            engine::Destroy(mover);
            inventory->addInventory(piece);
            return;
        }
        // Below the first child the first is looked at again.
        if (index > 0) --index;
    }
}

void Carrier::HireRVCarrier(float timer) {
    RVCarrier = false;
    isRVCarrierHired = true;
    const Ref<Object> station = Owner()->Parent();
    Hide(Child(station, kStationPad));
    Hide(Child(station, kStationSign));
    Show(Child(station, kStationCountdown));
    BeginWork();
    SetState(kWalking);
    StartRoutine(Countdown(timer));
}

engine::Routine Carrier::Countdown(float timer) {
    const Ref<engine::Image> bar = TimerFill ? TimerFill->Get<engine::Image>() : Ref<engine::Image>();
    const Ref<engine::Text> text =
        TimerFill ? TimerFill->Parent()->ChildAt(kCountdownText)->Get<engine::Text>() : Ref<engine::Text>();
    while (isRVCarrierHired && timer > 0) {
        timer -= DT();
        if (bar) bar->fillAmount = std::clamp(timer / kCountdownBar, 0.0f, 1.0f);
        const int seconds = static_cast<int>(timer);
        if (text) text->text = std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60);
        co_await engine::kNextFrame;
    }
    GoOffDuty();
}

void Carrier::ResetRVCarrier() { GoOffDuty(); }

void Carrier::GoOffDuty() {
    isRVCarrierHired = false;
    RVCarrier = true;
    const Ref<Object> station = Owner()->Parent();
    Show(Child(station, kStationPad));
    Show(Child(station, kStationSign));
    Hide(Child(station, kStationCountdown));
}

void Carrier::SetState(int state) {
    if (anim) anim->SetInteger("State", state);
}
