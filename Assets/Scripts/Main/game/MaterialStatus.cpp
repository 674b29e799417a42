/*
 * Keeps the build state of one part group: which slots are built, whether the next may be built,
 * and the flight of each piece. `size` is both the count of built slots and the index of the next
 * one, so slots fill strictly in child order. `onstart` has to run first, since it sets the
 * material, house index and slot count that the other steps rely on. `BuildBrick` then checks
 * `CheckBuildable` and hands over to `Place`, which counts and saves at once and starts
 * `BuildBrickMovement`, so `size` runs ahead of what is visible until the pieces land. A group
 * that fills up adds a point to its house.
 */
#include "Main/game/MaterialStatus.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/BuildingPainter.h"
#include "Main/game/GameController.h"
#include "Main/game/House.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Inventory.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/ResourceCounterUI.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Object;
using engine::Vector3;

namespace {

struct TagType {
    std::string_view tag;
    MachineType type;
};

// One table serves both `TypeOfTag` and `onstart`, so a new material needs a single row here. The
// tag and the type can differ in name, as "PaintBall" and `Paint` do.
constexpr TagType kTagTypes[] = {
    {"Brick", MachineType::Brick},         {"Block", MachineType::Block},       {"Glass", MachineType::Glass},
    {"Metal", MachineType::Metal},         {"Stone", MachineType::Stone},       {"Wood", MachineType::Wood},
    {"Brick1_1", MachineType::Brick1_1},   {"Brick1_2", MachineType::Brick1_2}, {"Brick1_3", MachineType::Brick1_3},
    {"Brick2_1", MachineType::Brick2_1},   {"Brick2_2", MachineType::Brick2_2}, {"Brick3_1", MachineType::Brick3_1},
    {"Brick3_2", MachineType::Brick3_2},   {"Glass2", MachineType::Glass2},     {"PaintBall", MachineType::Paint},
    {"Furniture", MachineType::Furniture},
};

/// The house that the group belongs to.
Ref<House> HouseOf(Ref<Object> group) { return group->GetInParents<House>(engine::Search::All); }

/// The sound player registers on the game controller when it starts; until then, and where there is none, building
/// is silent.
void PlayBuildSound() {
    const Ref<GameController> gc = engine::FindFirst<GameController>();
    if (gc && gc->audioManager) gc->audioManager->Play(AudioType::Build);
}

/// Puffs the level spawner's landing dust at `piece`, which has just landed, in a paler shade of its colour. Pieces
/// that land in the same frame share one puff.
void PuffDust(Ref<Object> piece) {
    const Ref<LevelSpawner> ls = A::LS();
    if (!ls || !ls->landingDust) return;
    engine::ParticleSystem& dust = *ls->landingDust;
    // Particles age once a frame, after the routines that land pieces: one that has not aged went out this frame.
    if (dust.ParticleCount() > 0 && dust.Particles().back().age == 0) return;
    const Ref<engine::Renderer> look = piece->GetInChildren<engine::Renderer>();
    const engine::Color tint =
        (look && look->SharedMaterial() ? look->SharedMaterial()->GetColor() : engine::kWhite).WithAlpha(1);
    // The start colour spans two mixes with white: a pure red piece (1, 0, 0) gives (1, 0.35,
    // 0.35) and (1, 0.6, 0.6).
    dust.startColor = {engine::Lerp(tint, engine::kWhite, 0.35f), engine::Lerp(tint, engine::kWhite, 0.6f)};
    // One particle system serves all landings, so it has to be moved to the piece before it emits.
    dust.Owner()->SetPosition(Tp(piece));
    dust.Emit(MaterialStatus::kDustPuff);
}

/// The saved counters of a material, one per house index.
std::vector<int>& SavedProgresses(MachineType type) {
    // The result is a reference into the save record, so `SaveProgress` changes the stored counter
    // by assigning through it.
    SerializableMachineData* record = A::SDM()->GetMachineData(type);
    if (!record) throw std::out_of_range("no saved record for the material of a part group");
    return record->buildingProgresses;
}

}  // namespace

std::optional<MachineType> MaterialStatus::TypeOfTag(std::string_view tag) {
    for (const auto& [name, tagType] : kTagTypes)
        if (name == tag) return tagType;
    return std::nullopt;
}

void MaterialStatus::onstart(int houseIdx) {
    this->houseIdx = houseIdx;
    BuildOrder = SibIdx(Owner());
    deltaY = 0.5f;
    // A group whose tag is not in the table keeps the type it already had, `Wood` by default.
    for (const auto& [tag, tagType] : kTagTypes) {
        if (!Owner()->HasTag(tag)) continue;
        type = tagType;
        if (tagType == MachineType::Paint) deltaY = 0;
    }

    maxsize = Owner()->ChildCount();
    // A counter that no placement could have written (below none, or past the slots) is read as the nearest that
    // one could.
    const int saved = SavedProgresses(type).at(static_cast<std::size_t>(houseIdx));
    // With 12 slots, a saved 15 becomes 12 and a saved -1 becomes 0, which keeps the restoring
    // loop within the children.
    size = std::clamp(saved, 0, maxsize);
    // `Place` gives the point when a group fills during play; a group restored as full never
    // passes through it, so its point is added here.
    if (size >= maxsize) HouseOf(Owner())->point += 1;

    for (int i = 0; i < size; ++i) {
        const Ref<Object> slot = Child(Owner(), i);
        Show(slot);
        // The save holds a count and not the paint itself, so each built paint slot is painted
        // again from its ball.
        if (!slot->HasTag("PaintBall")) continue;
        const Ref<Object> ball = Child(slot, 0);
        Hide(ball);
        Destroy(Gc<engine::BoxCollider>(ball));
        PaintFrom(ball, true);
    }

    const Ref<House> house = HouseOf(Owner());
    const Ref<ResourceCounterUI> counters = Child<ResourceCounterUI>(house->go(), House::kCounters);
    if (!counters) return;
    // With `BuildOrder` 4 and `deltaBuildOrder` 1 this is sibling 2. The delta must stay below
    // `BuildOrder`, or the index turns negative.
    const Ref<MaterialStatus> before = BuildOrder > 0 ? GroupAt(BuildOrder - 1 - deltaBuildOrder) : nullptr;
    const bool plain = type == MachineType::Wood || type == MachineType::Metal || type == MachineType::Stone ||
                       type == MachineType::Furniture;
    const engine::Color color = plain ? engine::Color{1, 1, 1, 1} : A::LS()->GetColorByType(type) * 1.4f;
    counters->Add(type, this, before, color);
}

bool MaterialStatus::CheckBuildable() {
    // City-map house levels ignore heights and wait for a whole group: sibling 5 with
    // `MetaHouseOrder` 2 waits until sibling 3 is full. "Glass2" groups keep the height rule below
    // even there.
    if (I(Data::MetaHouseLevel) >= 1 && !Owner()->HasTag("Glass2")) {
        if (MetaHouseOrder == 0) return true;
        const Ref<MaterialStatus> waited = GroupAt(SibIdx(Owner()) - MetaHouseOrder);
        return waited->size == waited->maxsize;
    }

    // The next slot may be no higher than this bound, and the first group starts without one. If
    // the last built slot of the group before is at height 3 and `deltaY` is 0.5, slots up to 3.5
    // may be built. While that group is empty, wood measures from its first slot, and other
    // materials get -10, which holds back slots above that height.
    float bound = std::numeric_limits<float>::infinity();
    if (BuildOrder > 0) {
        const Ref<MaterialStatus> before = GroupAt(BuildOrder - 1 - deltaBuildOrder);
        if (before->size >= 1)
            bound = before->SlotY(before->size - 1) + deltaY;
        else if (Owner()->HasTag("Wood") && before->size == 0)
            bound = before->SlotY(0) + deltaY;
        else
            bound = -10;
    }
    // The following group also caps the height, at its own next slot, until it is full.
    if (FollowHouse2) {
        FollowHouse2 = GroupAt(BuildOrder + 1);
        if (!FollowHouse2->IsFull()) bound = std::min(bound, FollowHouse2->SlotY(FollowHouse2->size));
    }
    // A full group has no child at index `size`, so this must come before the `SlotY` call.
    if (IsFull()) return true;
    return SlotY(size) <= bound;
}

engine::Routine MaterialStatus::BuildBrick(Ref<engine::Object> Brick) {
    // Height and order are checked once per item; the further placements below test only whether
    // the group is full.
    if (IsFull() || !CheckBuildable()) co_return;
    const std::string_view tag = Owner()->tag;
    const bool oneAtATime = tag == "Glass" || tag == "Metal" || tag == "PaintBall";
    const bool metaSingle = tag == "Brick3_1" || tag == "Brick3_2";
    // This extra placement leaves the item alive for the next one. A "Brick" group at 3 of 10 thus
    // goes to 5 with one item, while a "Glass" group outside bonus levels goes to 4; level 1 with
    // `NewContent` 1 adds one more to either.
    if (!IsFull() && (GameController::IsBonusLevel || !oneAtATime) && (I(Data::MetaHouseLevel) < 1 || !metaSingle))
        Place(Brick, false, false);
    if (I(Data::Level) == 1 && A::ABTest()->NewContent == 1 && !IsFull()) Place(Brick, true, true);
    if (!IsFull()) Place(Brick, true, true);
    co_await engine::kNextFrame;
}

void MaterialStatus::Place(Ref<engine::Object> item, bool withSound, bool destroyItem) {
    // The slot is picked before `size` grows. Counting and saving before the flight lets the next
    // placement take the following slot, and a restart in mid-flight still restores this one.
    const Ref<Object> slot = Child(Owner(), size);
    size += 1;
    SaveProgress();
    const Ref<Object> copy = engine::Copy(item, item->Position(), item->Rotation());
    if (withSound) PlayBuildSound();
    StartRoutine(BuildBrickMovement(copy, slot, houseIdx));
    if (IsFull()) {
        const Ref<House> house = HouseOf(Owner());
        // The point comes before the level check, so the check runs with this group already
        // counted.
        house->point += 1;
        // Only the current plot's houses can complete its level.
        const Ref<LevelSpawner> ls = A::LS();
        if (std::ranges::find(ls->houses, house) != ls->houses.end()) ls->CheckLevelCompletion(false);
    }
    // Destroyed at the end of the frame: later placements of the same pass still copy it.
    if (destroyItem || IsFull()) Destroy(item);
}

engine::Routine MaterialStatus::BuildBrickMovement(Ref<engine::Object> Brick1, Ref<engine::Object> Brick2,
                                                   int /*houseIdx*/) {
    Parent(Brick1, nullptr);
    // Wood, furniture and paint-ball slots show their piece on their first child.
    const bool piecesOnChild = Brick2->HasTag("PaintBall") || Brick2->HasTag("Wood") || Brick2->HasTag("Furniture");
    const Ref<Object> target = piecesOnChild ? Child(Brick2, 0) : Brick2;

    const Vector3 origin = Tp(Brick1);
    const engine::Quaternion originRotation = Tr(Brick1);
    const Vector3 end = Tp(target);
    // The flight has two straight legs that meet midway, 2 units above the higher end: from height
    // 1 to a slot at height 4, the peak is at 6.
    const Vector3 top{(origin.x + end.x) / 2, std::max(origin.y, end.y) + 2, (origin.z + end.z) / 2};

    float t = 0;
    while (t < 1) {
        // The factor 60 ties the pace to time instead of frame rate: at the default 0.05, a leg
        // takes about a third of a second at any frame rate.
        t += speed * A::DT() * 60;
        Tp(Brick1, engine::Lerp(origin, top, t));
        Tr(Brick1, engine::Lerp(originRotation, Tr(target), engine::Clamp01(t)));
        co_await engine::kNextFrame;
    }
    // The last step can carry `t` past 1, so the piece is set exactly on the peak before the
    // second leg.
    Tp(Brick1, top);
    t = 0;
    while (t < 1) {
        t += speed * A::DT() * 60;
        Tp(Brick1, engine::Lerp(top, Tp(target), t));
        co_await engine::kNextFrame;
    }

    const Ref<Object> parent = target->Parent();
    // Where the piece sits on the slot's first child, `parent` is the slot itself, which must be
    // shown too for the child to be visible.
    if (parent->HasTag("Wood") || parent->HasTag("Furniture")) Show(parent);
    Show(target);
    if (const Ref<Player> player = A::Player(); player && player->inventory) player->inventory->RefreshPos();
    Destroy(Brick1);
    // The ball only marks where the paint lands, and the paint splashes of its own.
    if (parent->HasTag("PaintBall")) {
        Hide(target);
        PaintFrom(target, false);
    } else {
        PuffDust(target);
    }
    A::Vibrate(Vib::Light);
}

void MaterialStatus::UnsuccessfulPaint(Ref<engine::Object> unpaintedParent) {
    Hide(unpaintedParent);
    // A drop from 3 to 2 makes slot 2 the next to be built again.
    size = std::max(size - 1, 0);
    SaveProgress();
}

void MaterialStatus::PaintFrom(Ref<engine::Object> ball, bool onStart) {
    const Ref<BuildingPainter> painter = A::LS()->painter;
    if (!painter) return;
    const Vector3 dir = HouseOf(Owner())->GetDir();
    // The paint starts 2 units behind the ball, against the house's facing: with facing (0, 0, 1)
    // and a ball at z 5, it starts at z 3. The slot goes along as the ball's parent.
    painter->Paint(this, ball->Parent(), Tp(ball) - engine::Normalized(dir) * 2, dir, onStart);
}

void MaterialStatus::SaveProgress() {
    // `at` throws when the record has no counter for this house, so the counters must have grown
    // to one per house beforehand.
    SavedProgresses(type).at(static_cast<std::size_t>(houseIdx)) = size;
    A::SDM()->SaveData();
}

Ref<MaterialStatus> MaterialStatus::GroupAt(int index) const { return Child<MaterialStatus>(Owner()->Parent(), index); }

float MaterialStatus::SlotY(int index) const { return Tp(Child(Owner(), index)).y; }
