/*
 * Adds up what the level's houses need, lists it on the pad, and turns it into rows of copied
 * pieces when the truck is called. `OnStart` must run first, since it fills `MachineData`, which
 * the list and `CallTruck` both read through `OrderedNeeds`. `CallTruck` lays out the packs, gives
 * them materials, drives the truck in and shows the pickup zone; `TruckLeave` hides the zone and
 * drives the truck on. `CurrentSpot` and `CurrentSpotY` carry the laying position from one pack to
 * the next.
 */
#include "Main/production/RVTruck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/UI/Text.h"
#include "Main/game/LevelSpawner.h"
#include "Main/screens/ResourceCounterUI.h"
#include "Main/services/RVButton.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Object;
using engine::Vector3;
using Needs = std::vector<std::pair<MachineType, float>>;

namespace {

/// The order in which the needs are first set, which breaks ties between equal needs.
constexpr MachineType kNeedOrder[] = {
    MachineType::Block,    MachineType::Wood,     MachineType::Brick,    MachineType::Glass,
    MachineType::Metal,    MachineType::Stone,    MachineType::Paint,    MachineType::Furniture,
    MachineType::Cement,   MachineType::Brick1_3, MachineType::Brick1_2, MachineType::Brick1_1,
    MachineType::Brick2_1, MachineType::Brick2_2, MachineType::Brick3_1, MachineType::Brick3_2};

// Only raises an entry that is already there: a type missing from `needs` is ignored. `NeedsOf`
// therefore enters each type of `kNeedOrder` at zero first, and a new material has to be added to
// that list to count.
void AddNeed(Needs& needs, MachineType type, float amount) {
    for (auto& [kind, need] : needs)
        if (kind == type) need += amount;
}

/// What one storey of `house` needs, in packs.
void AddFloor(Needs& needs, const HouseData& house) {
    // Looks at the whole house, not the storey being added, so a three-storey Brick house gets
    // metal for each storey: 3 packs of brick and 1.5 of metal.
    const bool tall = house.floors >= 3;
    const auto metalIfTall = [&] {
        if (tall) AddNeed(needs, MachineType::Metal, 0.5f);
    };
    switch (house.type) {
        case HouseType::Wood: AddNeed(needs, MachineType::Wood, 1); break;
        case HouseType::Glass:
            AddNeed(needs, MachineType::Metal, 0.5f);
            AddNeed(needs, MachineType::Glass, 1);
            break;
        case HouseType::Brick:
            AddNeed(needs, MachineType::Brick, 1);
            metalIfTall();
            break;
        case HouseType::Block: AddNeed(needs, MachineType::Block, 1); break;
        case HouseType::Wood2x: AddNeed(needs, MachineType::Wood, 1.5f); break;
        case HouseType::Brick2x:
        case HouseType::BrickGlass:
            AddNeed(needs, MachineType::Brick, 1.5f);
            metalIfTall();
            break;
        case HouseType::Glass2x:
            AddNeed(needs, MachineType::Metal, 0.5f);
            AddNeed(needs, MachineType::Glass, 1.5f);
            break;
        case HouseType::Block2x: AddNeed(needs, MachineType::Block, 1.5f); break;
        case HouseType::EuropeanHouse:
            AddNeed(needs, MachineType::Stone, 2);
            metalIfTall();
            break;
        case HouseType::BigBen: AddNeed(needs, MachineType::Stone, 6); break;
        case HouseType::Pisa: AddNeed(needs, MachineType::Stone, 8); break;
        case HouseType::Eiffel: AddNeed(needs, MachineType::Metal, 7); break;
        case HouseType::Meta1:
            AddNeed(needs, MachineType::Brick1_3, 4);
            AddNeed(needs, MachineType::Brick1_2, 2);
            AddNeed(needs, MachineType::Brick1_1, 1);
            break;
        case HouseType::Meta2:
            AddNeed(needs, MachineType::Brick3_1, 2);
            AddNeed(needs, MachineType::Brick3_2, 2);
            break;
        case HouseType::Meta3:
            AddNeed(needs, MachineType::Brick2_1, 2);
            AddNeed(needs, MachineType::Brick2_2, 2);
            break;
        // A house type without a case of its own counts as five packs of brick per storey.
        default: AddNeed(needs, MachineType::Brick, 5); break;
    }
}

/// How far one pack of `type` moves the next along the row.
float PackDepth(MachineType type) {
    switch (type) {
        case MachineType::Block:
        case MachineType::Brick3_1:
        case MachineType::Brick3_2:
        case MachineType::Glass2: return 1.2f;
        case MachineType::Glass: return 1.0f;
        // Zero depth leaves the laying position alone, so the next pack starts at the same place.
        case MachineType::Paint:
        case MachineType::Furniture:
        case MachineType::Cement: return 0;
        default: return 0.8f;
    }
}

// Rows of these types are tinted white in the list; the others take the level's colour for the
// type.
bool KeepsOwnColour(MachineType type) {
    return type == MachineType::Wood || type == MachineType::Metal || type == MachineType::Stone ||
           type == MachineType::Furniture;
}

}  // namespace

Needs RVTruck::NeedsOf(const Level& level) {
    Needs needs;
    for (const MachineType type : kNeedOrder) needs.emplace_back(type, 0.0f);
    for (const HouseData& house : level.houseDatas) {
        for (int floor = 0; floor < house.floors; ++floor) {
            AddFloor(needs, house);
            // Extra wood on top of the house's own needs: three storeys add 2.1 packs, whatever
            // the house type.
            if (LevelSpawner::IsFurnitureLevel() || LevelSpawner::IsLongMode()) AddNeed(needs, MachineType::Wood, 0.7f);
        }
    }
    return needs;
}

// Sorts a copy, smallest need first, so `MachineData` keeps its first order and ties come out the
// same each time. The pad's rows and the unloaded packs both follow this order.
Needs RVTruck::OrderedNeeds() const {
    Needs ordered = MachineData;
    std::ranges::stable_sort(ordered, {}, &std::pair<MachineType, float>::second);
    return ordered;
}

// Used for the number shown on the pad. `SpawnMaterial` copies the template's children instead, so
// the two agree only while a template has this many children.
int RVTruck::PiecesPerPack(MachineType type) {
    if (type == MachineType::Block) return 12;
    if (type == MachineType::Glass) return 24;
    return 27;
}

void RVTruck::OnStart() {
    A::currentTruck = Ref<RVTruck>(this);
    CurrentSpot = 0;
    CurrentSpotY = 0;
    LeaveOnce = false;
    TruckSpawned = false;
    const Ref<LevelSpawner> ls = A::LS();
    currentLevel = ls->GetLevelData();
    if (I(Data::GotFreeRVTruck) == 0) {
        Hide(MovePart->ChildAt(1));
        Show(MovePart->ChildAt(2));
    }
    MachineData = NeedsOf(currentLevel);

    const Ref<ResourceCounterUI> list = RVTruckUI->Get<ResourceCounterUI>();
    int row = 1;
    for (const auto& [type, need] : OrderedNeeds()) {
        // Less than one whole pack gets no row, and `row` stays put, so the child index has no
        // gaps.
        if (need < 1) continue;
        engine::Color tint = engine::kWhite;
        if (!KeepsOwnColour(type)) {
            const engine::Color colour = ls->GetColorByType(type);
            tint = {colour.r * 1.4f, colour.g * 1.4f, colour.b * 1.4f, colour.a * 1.4f};
        }
        list->Add(type, {}, {}, tint);
        // The cast drops the fraction: a brick need of 4.5 shows 4 packs, or 108 pieces.
        const int packs = static_cast<int>(need);
        Child<engine::Text>(RVTruckUI->ChildAt(row), kRowCount)->text = std::to_string(PiecesPerPack(type) * packs);
        ++row;
    }
    // The last row has no neighbour to keep apart from; a list without rows has only its header.
    const Ref<Object> last = RVTruckUI->ChildAt(RVTruckUI->ChildCount() - 1);
    if (last->ChildCount() > kRowSeparator) Hide(last->ChildAt(kRowSeparator));
}

void RVTruck::OnTriggerEnter(Ref<engine::Collider> other) {
    if (!other->Owner()->HasTag("Player")) return;
    MovePart->SetLocalPosition({0, -0.2f, 0});
    if (I(Data::GotFreeRVTruck) != 0) {
        if (RVbutton) RVbutton->Click();
        return;
    }
    // Saved before the truck comes, so the next time the player steps on a pad the video branch is
    // taken.
    Set(Data::GotFreeRVTruck, 1);
    StartRoutine(CallTruck());
}

void RVTruck::OnTriggerExit(Ref<engine::Collider> other) {
    if (other->Owner()->HasTag("Player")) MovePart->SetLocalPosition({0, 0, 0});
}

engine::Routine RVTruck::CallTruck() {
    for (const auto& [type, need] : OrderedNeeds()) {
        // Taking off 0.9 before rounding up ignores small remainders: a need of 0.5 brings
        // nothing, 1.5 brings one pack and 2 brings two.
        const float over = need - 0.9f;
        if (over <= 0) continue;
        const int packs = static_cast<int>(std::ceil(over));
        for (int i = 0; i < packs; ++i) SpawnMaterial(static_cast<int>(type));
    }
    // Has to follow the spawning loop, because it works on the pieces already in `FreeMaterials`.
    ChangeMaterial();
    Show(Truck);
    // The pad stops reacting for good: each offer brings the truck once.
    Owner()->Get<engine::SphereCollider>()->SetEnabled(false);
    Hide(Owner()->ChildAt(0));
    Hide(Owner()->ChildAt(1));
    co_await StartRoutine(Drive(true));
}

// Later calls do nothing, as only `OnStart` clears `LeaveOnce`.
void RVTruck::TruckLeave() {
    if (LeaveOnce) return;
    Hide(PlayerTriggerZone);
    LeaveOnce = true;
    StartRoutine(TruckMove());
}

engine::Routine RVTruck::TruckMove() { co_await StartRoutine(Drive(false)); }

engine::Routine RVTruck::Drive(bool arriving) {
    // Measured from where the truck stands now, so the drive on continues from where the drive in
    // ended.
    const Vector3 start = Truck->Position();
    const Vector3 end = start - Owner()->Right() * kDriveDistance;
    for (float elapsed = 0;; elapsed += DT()) {
        if (elapsed >= kDriveTime) {
            if (!arriving) {
                Hide(Truck);
                co_return;
            }
            // Reached only by the drive in, once it is over, so the pickup zone stays hidden while
            // the truck is moving.
            Show(PlayerTriggerZone);
            co_await engine::kNextFrame;
            co_return;
        }
        // Moves at an even speed: after 0.4 of the 0.8 seconds the truck is 6 units along.
        Truck->SetPosition(start + (end - start) * std::min(elapsed / kDriveTime, 1.0f));
        co_await engine::kNextFrame;
    }
}

// `type` indexes `Materials`, and `at` throws if there is no such entry.
void RVTruck::SpawnMaterial(int type) {
    for (const Ref<Object>& piece : Materials.at(type)->Children()) {
        const Ref<Object> copy = engine::Copy(piece, FreeMaterials);
        // `CurrentSpotY` goes down by a layer height each time, so subtracting it lifts the piece;
        // the row itself runs towards negative z.
        copy->SetLocalPosition(piece->LocalPosition() + Vector3{0, -CurrentSpotY, -CurrentSpot});
    }
    CurrentSpot += PackDepth(static_cast<MachineType>(type));
    // Checked after the pack is laid, so a pack may reach past the limit. Packs 0.8 deep start at
    // 0 to 4.0, six to a layer; packs 1.2 deep fit four.
    if (CurrentSpot > kRowDepth) {
        CurrentSpot = 0;
        CurrentSpotY -= kLayerHeight;
    }
}

void RVTruck::ChangeMaterial() {
    const Ref<LevelSpawner> ls = A::LS();
    ls->PickMaterials();
    for (const Ref<Object>& piece : FreeMaterials->Children()) {
        engine::MaterialPtr material;
        if (piece->HasTag("Brick"))
            material = ls->brickMaterial;
        else if (piece->HasTag("Block"))
            material = ls->blockMaterial;
        else if (piece->HasTag("Glass"))
            material = ls->glassMaterial;
        else
            continue;
        // The tag is on the piece but the renderer is on its first child, so a piece without
        // children is left as copied.
        if (piece->ChildCount() == 0) continue;
        if (const auto renderer = piece->ChildAt(0)->Get<engine::MeshRenderer>()) renderer->SetSharedMaterial(material);
    }
}
