/*
 * Lays out a plot's machine pads for the houses of its level and runs the timed production boost.
 * `Init` gets an ordered list of types from `NeededTypes`, places the pads, gives each pad a type
 * and the material it is paid with, then spawns the machines already owned. That list order
 * carries through: it decides which pad offers which machine and what the next one costs.
 * `isBoosted` is the state shared with the machines, which read it whenever they test their limit
 * or move a part, so a boost starts and ends for them without further calls.
 */
#include "Main/production/MachineManager.h"

#include <algorithm>
#include <optional>
#include <span>

#include "Engine/Core/Log.h"
#include "Main/game/EnvSpawner.h"
#include "Main/game/Level.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/TimedBooster.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineSlot.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/CanvasController.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Vector3;

namespace {

// The A/B layouts of the pads.
constexpr int kFanLayout = 125;
constexpr int kArcLayout = 126;
// The same value as `kPressInputLayout` in Machine.cpp, so the cement pad and the input pieces of
// the presses come in one layout; change both together.
constexpr int kCementLayout = 888;
// Must stay equal to the constant of the same name in Machine.cpp, or the pads would offer types
// for one layout while the machines run another.
constexpr int kModularLayout = 999;
/// The HUD countdown of the production boost.
constexpr int kBoostCountDown = 3;

// `pad` is the child index under the manager's object. Where `rotation` is empty, the turn given
// by the rows in `Init` stays: 0 for even pads, 180 for odd ones.
struct ArcPad {
    int pad;
    Vector3 position;
    Vector3 angles;
    /// The machine group's turn, when the pad's own is not kept.
    std::optional<Vector3> rotation;
};

// The arcs of three and five pads.
const ArcPad kArc3[] = {
    {0, {-6.09f, 0, 1.169f}, {0, -30, 0}, std::nullopt},
    {1, {0, 0, -2.25f}, {0, 90, 0}, std::nullopt},
    {2, {6.09f, 0, 1.169f}, {0, 30, 0}, Vector3{0, 180, 0}},
};
// Pad 1 stands on the left in this arc, so the half turn that the rows give an odd pad is replaced
// by 0.
const ArcPad kArc5[] = {
    {0, {-9.10099f, 0, 2.961878f}, {0, -8.608f, 0}, std::nullopt},
    {1, {-6.059393f, 0, -2.302168f}, {0, -47.066f, 0}, Vector3{0, 0, 0}},
    {2, {0, 0, -4.75f}, {0, 90, 0}, Vector3{0, 180, 0}},
    {3, {6.059393f, 0, -2.302168f}, {0, 47.066f, 0}, std::nullopt},
    {4, {9.10099f, 0, 2.961878f}, {0, 8.608f, 0}, std::nullopt},
};

}  // namespace

// Types come out in the order they are first needed, without repeats. A 3-floor brick house
// followed by a glass house gives Wood, Brick, Metal, Glass.
std::vector<MachineType> MachineManager::NeededTypes(const Level& level, int variant, bool paintLevel) {
    std::vector<MachineType> types;
    const auto need = [&types](MachineType type) {
        if (std::ranges::find(types, type) == types.end()) types.push_back(type);
    };
    // The modular stone machine presses stone from bricks, so a brick machine comes before it.
    const auto stone = [&] {
        if (variant == kModularLayout) need(MachineType::Brick);
        need(MachineType::Stone);
    };
    // Wood has to be listed for every level: `Init` puts it on pad 0 and skips it when handing out
    // the other pads.
    need(MachineType::Wood);
    if (variant == kModularLayout) need(MachineType::Furniture);
    for (const HouseData& house : level.houseDatas) {
        switch (house.type) {
            case HouseType::Wood:
            case HouseType::Wood2x: break;
            case HouseType::Glass:
            case HouseType::Glass2x:
                need(MachineType::Brick);
                need(MachineType::Metal);
                need(MachineType::Glass);
                break;
            case HouseType::Brick:
            case HouseType::Brick2x:
                need(MachineType::Brick);
                if (house.floors >= 3) need(MachineType::Metal);
                break;
            case HouseType::Block:
            case HouseType::Block2x:
                need(MachineType::Brick);
                need(MachineType::Block);
                break;
            case HouseType::BrickGlass:
                need(MachineType::Brick);
                // Metal goes in before glass, so from 3 floors on a glass machine first listed
                // here is paid with metal; with fewer floors and no other house it is paid with
                // brick.
                if (house.floors >= 3) need(MachineType::Metal);
                need(MachineType::Glass);
                break;
            case HouseType::EuropeanHouse:
                stone();
                if (house.floors >= 3) need(MachineType::Metal);
                break;
            case HouseType::BigBen:
            case HouseType::Pisa: stone(); break;
            case HouseType::Eiffel:
                need(MachineType::Brick);
                need(MachineType::Metal);
                break;
            case HouseType::Meta1:
                need(MachineType::Brick1_1);
                need(MachineType::Brick1_2);
                need(MachineType::Brick1_3);
                need(MachineType::Glass2);
                break;
            case HouseType::Meta2:
                need(MachineType::Brick3_1);
                need(MachineType::Brick3_2);
                need(MachineType::Glass2);
                break;
            case HouseType::Meta3:
                need(MachineType::Brick2_1);
                need(MachineType::Brick2_2);
                need(MachineType::Glass2);
                break;
        }
    }
    if (paintLevel) need(MachineType::Paint);
    return types;
}

void MachineManager::Init(const Level& currentLevel) {
    const int variant = ABTestManager::Instance->NewContent2;
    const int pads = std::min(kPads, Owner()->ChildCount());
    const auto pad = [&](int i) { return Owner()->ChildAt(i)->Get<MachineSlot>(); };

    for (int i = 0; i < pads; ++i) {
        // Two pads share a row: pad 5 gets x = 6, z = -10.5 and a half turn. The table covers pads
        // 0 to 7, so more pads would need more rows.
        static constexpr float kRowZ[] = {2.5f, -4, -10.5f, -17};
        Owner()->ChildAt(i)->SetLocalPosition({i % 2 == 0 ? -6.0f : 6.0f, 0, kRowZ[i / 2]});
        pad(i)->rotation = i % 2 == 0 ? Vector3{0, 0, 0} : Vector3{0, 180, 0};
    }
    int count = I(Data::NumberOfMachines);

    // Cleared first, so that another `Init` does not append to the previous plot's list.
    MachineData.clear();
    for (MachineType type : NeededTypes(currentLevel, variant, A::LS()->isPaintLevel)) {
        if (type == MachineType::Paint) engine::Log::Info("Create PAINT MACHINE SLOT");
        MachineData.emplace_back(type, true);
    }
    int n = static_cast<int>(MachineData.size());

    if (variant == kFanLayout) {
        for (const Ref<engine::Object>& child : Owner()->Children()) {
            child->SetLocalEulerAngles({0, child->SiblingIndex() % 2 == 0 ? -30.0f : 30.0f, 0});
        }
        Owner()->ChildAt(0)->SetLocalPosition({-8.2f, 0, 5.55f});
        Owner()->ChildAt(1)->SetLocalPosition({8.2f, 0, 5.55f});
        pad(1)->rotation = {0, 180, 0};
        Owner()->ChildAt(2)->SetLocalPosition({-5, 0, 0});
        Owner()->ChildAt(3)->SetLocalPosition({5, 0, 0});
    }
    // Only 3 and 5 machines have an arc; any other number keeps the rows set above.
    if (variant == kArcLayout && (n == 3 || n == 5)) {
        for (const ArcPad& arc : n == 3 ? std::span<const ArcPad>(kArc3) : std::span<const ArcPad>(kArc5)) {
            Owner()->ChildAt(arc.pad)->SetLocalPosition(arc.position);
            Owner()->ChildAt(arc.pad)->SetLocalEulerAngles(arc.angles);
            if (arc.rotation) pad(arc.pad)->rotation = *arc.rotation;
        }
    }

    // Each pad is paid with what the machine on the pad before it makes.
    int p = 1;
    // For Wood, Brick, Metal, Glass, pad 1 offers Brick for Wood, pad 2 Metal for Brick and pad 3
    // Glass for Metal.
    MachineType paidWith = MachineType::Wood;
    bool cement = false;
    const auto offer = [&](MachineType type) {
        if (p < pads) {
            const Ref<MachineSlot> slot = pad(p);
            slot->ChangeIcon(paidWith);
            slot->priceType = paidWith;
            slot->InsMachineType = type;
            slot->SetMachineText(type);
        } else {
            engine::Log::Warning("no pad is left for the ", NameOf(type), " machine");
        }
        paidWith = type;
        ++p;
    };
    for (const auto& [type, needed] : MachineData) {
        if (type == MachineType::Wood) continue;
        if ((type == MachineType::Brick || type == MachineType::Block) && !cement && variant == kCementLayout) {
            // Cement is not in `MachineData`, so it has to be counted here or the last pad would
            // not be shown. Wood and Brick then become three pads: Brick is paid with Cement, and
            // Cement with Wood.
            ++n;
            offer(MachineType::Cement);
            cement = true;
        }
        offer(type);
    }
    // A plot that needs more kinds than there are pads offers the first ones only.
    n = std::min(n, pads);

    if (B(Data::MaxEverything)) {
        // The records are filled before any machine is spawned, because machines copy them on
        // enable and start. A machine whose `MaxCapacity` is lower still brings the 80 down to it.
        for (const auto& [type, needed] : MachineData) {
            SerializableMachineData* record = A::SDM()->GetMachineData(type);
            record->capacity = 80;
            record->workers = 4;
        }
        Set(Data::PlayerCap, 50);
        Set(Data::PlayerSpeedLvl, 10);
        count = n - 1;
    }
    // No more machines come back than the plot has pads for them.
    count = std::clamp(count, 0, n - 1);

    for (int i = 0; i < n; ++i) Show(Owner()->ChildAt(i));
    pad(0)->InsMachineType = MachineType::Wood;
    pad(0)->SetMachineText(MachineType::Wood);

    // Pad 1 costs 20 and pad 4 costs 80; pad 0 gets no price. The loop covers every child, so each
    // one needs a `MachineSlot`.
    for (int j = 1; j < Owner()->ChildCount(); ++j) pad(j)->SetPrice(20 * j);
    // The surroundings may move the pads, so the machines are placed after them and stand on their pads.
    const Ref<EnvSpawner> environment = A::ES();
    environment->CrtEnv(n, environment->movableParentTf->Position().x > 0, true);

    // The count leaves out the wood machine on pad 0, hence `<=`: a count of 2 spawns pads 0, 1
    // and 2.
    for (int i = 0; i <= count; ++i) pad(i)->SpawnMachine(false);
    // True when every offered pad has its machine; level 1 never opens the shop here.
    if (n == count + 1 && I(Data::Level) != 1) {
        Show(A::LS()->Shop);
        if (LevelSpawner::IsRVCarrierOn() && I(Data::CarrierNumber) >= 1) Show(A::LS()->RVCarrier);
    }
}

void MachineManager::BoostProduction(float time) {
    // A call during a running boost is dropped whole: it neither lengthens the boost nor restarts
    // the countdown.
    if (isBoosted) return;
    // The booster keeps time on the level spawner, which stays active: the machines are hidden on the walk to the
    // next plot and during a demolition, and a boost that stood still then would outlast its countdown on the HUD.
    if (!booster) booster = A::LS()->Owner()->Add<TimedBooster>();
    isBoosted = true;
    booster->StartBoost([self = Ref<MachineManager>(this)] { self->OnStopBoost(); }, time);
    for (const Ref<engine::Object>& machine : A::LS()->Machines) {
        if (machine) Child(machine, Machine::kMachine)->Get<Machine>()->SetForBoost();
    }
    A::CC()->CountDown(time, kBoostCountDown);
}

void MachineManager::OnStopBoost() {
    // From here the saved capacity limits the presses again. With a record of 20 and 50 pieces
    // left from the boost, `HasCapacity` stays false until fewer than 20 remain.
    isBoosted = false;
    for (const Ref<engine::Object>& machine : A::LS()->Machines) {
        if (machine) Child(machine, Machine::kMachine)->Get<Machine>()->ResetAfterBoost();
    }
}
