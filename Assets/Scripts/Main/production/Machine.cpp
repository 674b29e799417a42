/*
 * Makes the pieces of a production machine and sells its upgrades. Each piece becomes a child of
 * `materialZoneTf`, and that child count set against a limit decides whether another may be made.
 * In layout 999 `OnFrame` counts down and feeds the lanes, either straight through `CrtResource`
 * or by routines that first use up an input piece. The pressing path needs `StartPress` before the
 * first `PressLanes`, because `Stroke` measures from the rest positions stored there. Capacity and
 * worker count live in the save record, and the fields here are working copies that the upgrades
 * change together with it.
 */
#include "Main/production/Machine.h"

#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphic.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/BrickLocationData.h"
#include "Main/production/BrickMovement.h"
#include "Main/production/MachineManager.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/production/Workers.h"
#include "Main/screens/MachineUpgradeUI.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/A.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Vector3;

namespace {

/// The A/B layout in which a pressing machine may need input pieces.
constexpr int kPressInputLayout = 888;

/// The A/B layout in which every pad gets the one modular machine.
constexpr int kModularLayout = 999;
/// Seconds between two lanes of the modular resource machine.
constexpr float kLaneGap = 0.2f;
/// Particles that one strike of a stamping head sends out.
constexpr int kStrikeParticles = 12;

}  // namespace

void Machine::OnEnable() {
    defaultMaxCap = MaxCapacity;
    Capacity = Record().capacity;
    if (!rescaled) {
        RescaleMachine();
        rescaled = true;
    }
    ClampCapacity();
    ShowCapacity();
    // `MachineManager::BoostProduction` marks machines only at the moment a boost begins, so one
    // enabled while it runs takes its mark here.
    if (IsBoosted()) SetForBoost();
}

void Machine::OnStart() {
    SerializableMachineData& record = Record();
    Capacity = record.capacity;
    MachineLevel = record.workers;
    ClampCapacity();
    ShowWorkers();
    ShowCapacity();
    if (ABTestManager::Instance->NewContent2 != kModularLayout) return;

    // Layouts are numbered from 0: 3 saved workers show child 2.
    Show(Child(Owner(), record.workers - 1));
    const Ref<engine::Object> group = Parent(Owner());
    // These three types make their product from input pieces, so they need the container and take
    // the routine path in `OnFrame`.
    if (type == MachineType::Block || type == MachineType::Stone || type == MachineType::Furniture) {
        machineInventory = Child(group, kInputContainer);
        isResourceMachine = true;
        if (type == MachineType::Furniture) {
            Show(Child(group, kWoodInputSign));
        } else {
            const Ref<engine::Object> sign = Child(group, kBrickInputSign);
            Show(sign);
            if (const engine::MaterialPtr& brick = A::LS()->brickMaterial) {
                sign->Get<engine::Graphic>()->color = brick->GetColor() * 1.4f;
            }
        }
    } else {
        Hide(Child(group, kInputSigns));
    }
    // The sign mirrors the input path in `InputRoutine`. A machine at x = -6 with its grid at x =
    // -4 gets 1, so its pieces travel towards +x; equal positions give -1.
    dir = Owner()->Position().x < locationData->Position().x ? 1.0f : -1.0f;
}

void Machine::OnFrame() {
    if (ABTestManager::Instance->NewContent2 != kModularLayout) return;
    cooldown -= A::DT() * machineSpeed;
    if (cooldown >= 0) return;
    // With the default speed of 5 a cycle starts about once a second. The countdown is set anew
    // rather than added to, so what a long frame overshoots is dropped.
    cooldown = 5;
    if (isResourceMachine) {
        StartRoutine(LaneRoutine());
        return;
    }
    // The count is read again for each lane because each new piece raises it: with a capacity of
    // 10 and 9 pieces present, lane 0 makes the tenth and the later lanes make none.
    for (int lane = 0; lane < MachineLevel; ++lane) {
        // The modular machine keeps to the saved capacity even during a boost.
        if (materialZoneTf->ChildCount() < Record().capacity) CrtResource(LaneSpawnPoint(lane));
    }
}

void Machine::UpgradeCap() {
    ShowCapacity();
    if (Capacity >= MaxCapacity) return;
    const int price = MyCanvas ? MyCanvas->CapacityPrice : MachineUpgradeUI::kCapacityPrice;
    if (I(Data::Coin) < price) return;
    Capacity += 5;
    A::Player()->SpendMoney(price);
    // The record takes the new value before `SaveData`, so that the save includes it.
    Record().capacity = Capacity;
    A::SDM()->SaveData();
    ShowCapacity();
}

void Machine::UpgradeMachine() {
    const int price = 50 * MachineLevel;
    // Level 3 pays 150 for the fourth worker. Level 5 may still buy, which leads to 6, the last
    // layout.
    if (I(Data::Coin) < price || MachineLevel > 5) return;
    // The layouts are looked up before paying, so a machine without the next one costs nothing.
    const int saved = Record().workers;
    const Ref<engine::Object> current = Child(Owner(), saved - 1);
    const Ref<engine::Object> next = Child(Owner(), saved);
    A::Player()->SpendMoney(price);
    MachineLevel += 1;
    Hide(current);
    Show(next);
    Record().workers += 1;
    A::SDM()->SaveData();
    ShowWorkers();
}

bool Machine::HasCapacity() {
    const int limit = IsBoosted() ? MaxCapacity : Record().capacity;
    return materialZoneTf->ChildCount() < limit;
}

void Machine::SetForBoost() {
    setForBoost = true;
    engine::Log::Info("BOOST machine");
}

bool Machine::IsBoosted() {
    const Ref<MachineManager>& manager = A::LS()->machineManager;
    return manager && manager->isBoosted;
}

Ref<engine::Object> Machine::MakePiece(Ref<engine::Object> pf, Ref<engine::Object> container, Vector3 pos,
                                       Ref<engine::Object> grid) {
    const Ref<engine::Object> piece = engine::Copy(pf, container);
    piece->SetPosition(pos);
    piece->Add<BrickMovement>()->LocationData = grid->Get<BrickLocationData>();
    return piece;
}

void Machine::CrtResource(Vector3 pos) { MakePiece(spawnablePf, materialZoneTf, pos, locationData); }

// Saved counts of 1 to 4 are split between the two lanes as 1+0, 1+1, 2+1 and 2+2, so lane 1 gets
// the odd worker. A lane with 0 is stopped by the first test in `Stroke`.
int Machine::CountWorkerForPart(int lane) {
    const int saved = Record().workers;
    if (lane == 1) return saved >= 3 ? 2 : 1;
    if (lane == 2) return saved == 2 || saved == 3 ? 1 : saved == 4 ? 2 : 0;
    return 0;
}

// Callers get a reference to the stored record, so writing through it changes the data that is
// saved. A type without a record throws instead of running on made-up values.
SerializableMachineData& Machine::Record() {
    SerializableMachineData* record = A::SDM()->GetMachineData(type);
    if (!record) throw std::out_of_range(engine::Concat("no machine record for ", NameOf(type)));
    return *record;
}

Ref<BrickLocationData> Machine::Grid() { return locationData->Get<BrickLocationData>(); }

bool Machine::Stroke(Ref<engine::Object> part, Vector3 startPos, int workerCnt, float speed, float reach) {
    if (workerCnt < 1) return false;
    const float boost = IsBoosted() ? 2.0f : 1.0f;
    part->Translate(-engine::kUp * (speed * static_cast<float>(workerCnt) * boost * A::DT()));
    // At speed 1, two workers in a boost move the part 4 units a second, so a reach of 1 takes a
    // quarter of a second. Any overshoot is lost when the part is put back, so errors do not add
    // up over strokes.
    if (engine::Distance(part->LocalPosition(), startPos) < reach) return false;
    // The head's strike effect, where it has one, bursts where it hit before the head springs back.
    if (const auto strike = part->GetInChildren<engine::ParticleSystem>()) strike->Emit(kStrikeParticles);
    part->SetLocalPosition(startPos);
    return true;
}

void Machine::ConsumeInput(Ref<engine::Object> input) {
    // The container must hold at least one piece, since an empty one would give index -1;
    // `PressLanes` tests this before each lane.
    const Ref<engine::Object> piece = input->ChildAt(input->ChildCount() - 1);
    const Vector3 target = Child(Parent(input), 2)->Position();
    // The piece leaves the container before its flight starts, so the count that `PressLanes`
    // reads for lane 2 in the same frame no longer includes it.
    piece->SetParent(nullptr);
    StartRoutine(FlyAndDestroy(piece, target));
}

// The scale is set outright, but the shift and the name suffix add up, so a second call would move
// the machine again. The `rescaled` flag in `OnEnable` holds `RescaleMachine` to one run.
void Machine::Rescale(Vector3 shift) {
    Owner()->SetLocalScale(smallMachineScale);
    Owner()->SetLocalPosition(Owner()->LocalPosition() + shift);
    Owner()->name += "RESCALED";
}

void Machine::ShowCapacity() {
    if (MyCanvas) MyCanvas->UpdateCapacity(Capacity, MaxCapacity);
}

void Machine::ShowWorkers() {
    // The panel's worker button hires the crew's next worker, so a crew's size is the most the panel can sell.
    if (MyCanvas) MyCanvas->WorkerNumber(Record().workers, workers ? workers->MaxWorker : kMostWorkers);
}

void Machine::ClampCapacity() {
    SerializableMachineData& record = Record();
    if (record.capacity <= MaxCapacity) return;
    record.capacity = MaxCapacity;
    ShowCapacity();
    A::SDM()->SaveData();
}

engine::Routine Machine::LaneRoutine() {
    // The bound is read before each lane: an upgrade meanwhile adds a lane to this very cycle.
    for (int lane = 0; lane < MachineLevel; ++lane) {
        // The input routine is started and not awaited, so lanes overlap: three lanes start at 0,
        // 0.2 and 0.4 seconds while earlier pieces are still moving.
        if (materialZoneTf->ChildCount() < Record().capacity) StartRoutine(InputRoutine(machineInventory, lane));
        co_await engine::Seconds{kLaneGap};
    }
}

engine::Routine Machine::InputRoutine(Ref<engine::Object> input, int lane) {
    if (input->ChildCount() == 0) co_return;
    const Ref<engine::Object> piece = input->ChildAt(input->ChildCount() - 1);
    // Detached at once, so that the next lane's routine picks the piece below instead of this one.
    piece->SetParent(nullptr);
    const Vector3 entry = Child(Parent(Owner()), kInputEntry)->Position();
    // For `dir` 1 the piece runs from 0.4 before the entry to 2 past it, at a height of 0.4; for
    // -1 the same path is mirrored in x.
    const Vector3 from = entry + Vector3{-0.4f * dir, 0.4f, 0};
    const Vector3 to = entry + Vector3{2 * dir, 0.4f, 0};
    piece->SetEulerAngles({0, 90, 0});
    for (float t = 0; t < 1; t += A::DT()) {
        Vector3 at = engine::Lerp(from, to, t);
        if (t > 0.4f) {
            // The fall starts from zero at t = 0.4, so there is no jump. By t = 1 it reaches 1.88
            // * 0.6 = 1.128, which puts the piece about 0.73 below the entry.
            at.y -= 1.88f * (t - 0.4f);
            piece->SetEulerAngles({45 * dir, 90, 0});
        } else {
            piece->SetEulerAngles({0, 90, 0});
        }
        piece->SetPosition(at);
        co_await engine::kNextFrame;
    }
    engine::Destroy(piece);
    // The spawn point is looked up only now, so a worker bought during the flight makes the
    // product appear at the new layout's point.
    CrtResource(LaneSpawnPoint(lane));
    co_await engine::kNextFrame;
}

engine::Routine Machine::FlyAndDestroy(Ref<engine::Object> piece, Vector3 target) {
    // An input piece always comes with its mover; one without has nowhere to fly and just goes.
    if (const Ref<BrickMovement> mover = piece->Get<BrickMovement>()) co_await mover->Move2(target, nullptr);
    engine::Destroy(piece);
}

Vector3 Machine::LaneSpawnPoint(int lane) {
    // Lane 2 with 4 workers means child 3 of the machine, its holder of spawn points, then that
    // holder's child 2. Each layout needs a point for every lane used with it.
    return Child(Child(Owner(), Record().workers - 1), kLayoutSpawnPoints)->ChildAt(lane)->Position();
}

void Machine::StartPress(Ref<engine::Object> input, bool requiresInput) {
    // Has to run while the parts are at rest: these positions are both the zero of each stroke and
    // the place the part returns to.
    movingPart1StartPos = movingPart1->LocalPosition();
    movingPart2StartPos = movingPart2->LocalPosition();
    if (input && !(ABTestManager::Instance->NewContent2 == kPressInputLayout && requiresInput)) Hide(Parent(input));
}

void Machine::PressLanes(Ref<engine::Object> input, bool requiresInput, float speed, float reach) {
    const Ref<BrickLocationData> grid = Grid();
    // When the container is full neither part is moved or reset, so both stop in mid-stroke and
    // carry on from there once a piece is taken away.
    if (!HasCapacity()) {
        grid->MaxCapacity(true);
        return;
    }
    const auto lane = [&](Ref<engine::Object> part, engine::Vector3 startPos, Ref<engine::Object> spawn, int n) {
        PressLane(part, startPos, spawn->Position(), CountWorkerForPart(n), input, requiresInput, speed, reach);
    };
    if (ABTestManager::Instance->NewContent2 == kPressInputLayout && requiresInput && input) {
        if (input->ChildCount() >= 1) {
            grid->MaxCapacity(false);
            lane(movingPart1, movingPart1StartPos, spawnPos1, 1);
        }
        // Lane 1 may just have taken the last input piece; then lane 2 waits for the next one.
        if (input->ChildCount() == 0) {
            grid->MaxCapacity(true);
            return;
        }
        grid->MaxCapacity(false);
    } else {
        grid->MaxCapacity(false);
        lane(movingPart1, movingPart1StartPos, spawnPos1, 1);
    }
    lane(movingPart2, movingPart2StartPos, spawnPos2, 2);
}

void Machine::PressLane(Ref<engine::Object> part, engine::Vector3 startPos, engine::Vector3 spawnPos, int workerCnt,
                        Ref<engine::Object> input, bool requiresInput, float speed, float reach) {
    // `Stroke` is true only on the frame that completes it, which ties one input piece, where
    // input is needed, to one product.
    if (!Stroke(part, startPos, workerCnt, speed, reach)) return;
    if (ABTestManager::Instance->NewContent2 == kPressInputLayout && requiresInput && input) ConsumeInput(input);
    CrtResource(spawnPos);
}
