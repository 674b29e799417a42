#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

using engine::Ref;

namespace engine {
class Material;
using MaterialPtr = std::shared_ptr<Material>;
}  // namespace engine

class BrickLocationData;
class MachineUpgradeUI;
class Workers;
struct SerializableMachineData;

/// A production machine. Its own object's children 0 to 5 are the worker layouts for 1 to 6 workers; its parent, the
/// machine group, holds the input parts. The kinds override the start and frame steps and `RescaleMachine`.
class Machine : public engine::Component {
public:
    /// From a placed machine's object: the machine group, and the `Machine` on it.
    static constexpr int kGroup[] = {0};
    static constexpr int kMachine[] = {0, 1};
    /// From a placed machine's object: its output zone and its upgrade panel.
    static constexpr int kOutputZone[] = {1};
    static constexpr int kUpgradePanel[] = {5};
    /// From a worker layout: the holder of its spawn points, one per lane.
    static constexpr int kLayoutSpawnPoints[] = {0};
    // From the machine group.
    static constexpr int kInputEntry[] = {2, 0};
    /// The input container, tagged "MachineInventory".
    static constexpr int kInputContainer[] = {3};
    /// The input sign group.
    static constexpr int kInputSigns[] = {4};
    static constexpr int kWoodInputSign[] = {4, 2, 0};
    static constexpr int kBrickInputSign[] = {4, 2, 1};

    /// Shown on the panel and raised by `UpgradeCap`; copied from the save record on enable and start.
    int Capacity = 0;
    /// The bound of capacity upgrades, and the output limit during a production boost.
    int MaxCapacity = 0;
    /// Selects the save record.
    MachineType type = MachineType::Wood;
    /// The upgrade panel, told the counts after every change; may be empty.
    Ref<MachineUpgradeUI> MyCanvas;
    engine::MaterialPtr CurrentMaterial;
    /// Parent of every piece made that is still on the belt, in flight or parked; the output zone's container.
    Ref<engine::Object> materialZoneTf;
    /// The output grid, which carries the `BrickLocationData`.
    Ref<engine::Object> locationData;
    Ref<Workers> workers;
    /// Template of the piece made.
    Ref<engine::Object> spawnablePf;
    Ref<engine::Object> spawnPos1;
    Ref<engine::Object> spawnPos2;
    Ref<engine::Object> movingPart1;
    Ref<engine::Object> movingPart2;
    /// Local rest positions of the moving parts.
    engine::Vector3 movingPart1StartPos;
    engine::Vector3 movingPart2StartPos;
    bool rescaled = false;
    engine::Vector3 smallMachineScale{0.8f, 0.8f, 0.8f};
    std::vector<Ref<engine::Object>> SpawnMaterials;

    /// Worker level: the modular machine's lanes.
    int MachineLevel = 1;
    /// The modular resource machine's input container.
    Ref<engine::Object> machineInventory;
    bool isResourceMachine = false;
    /// +1 when the machine stands left of its output grid, else -1; read by the player's feeding of inputs.
    float dir = 0;
    int defaultMaxCap = 0;
    bool setForBoost = false;
    /// The modular machine's countdown, per second.
    float machineSpeed = 5;
    float cooldown = 5;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    /// The most workers the panel counts up to, for a machine without a crew.
    static constexpr int kMostWorkers = 6;

    /// Buys one capacity step at the panel's price; bound to the upgrade panel.
    void UpgradeCap();
    /// Buys one worker level; bound to the upgrade panel.
    void UpgradeMachine();
    /// The piece container holds fewer pieces than the limit: `MaxCapacity` while boosted, else the record's capacity.
    bool HasCapacity();
    void SetForBoost();
    void ResetAfterBoost() {}

    /// The plot's production boost runs; false on a plot without a machine manager.
    static bool IsBoosted();
    /// A new piece: a copy of `pf` under `container` at world position `pos`, with a mover bound to the output grid
    /// on `grid`. Machines and the workers that make pieces themselves share it.
    static Ref<engine::Object> MakePiece(Ref<engine::Object> pf, Ref<engine::Object> container, engine::Vector3 pos,
                                         Ref<engine::Object> grid);

protected:
    /// The live save record of `type`.
    SerializableMachineData& Record();
    /// The output grid on `locationData`.
    Ref<BrickLocationData> Grid();
    /// One frame of a pressing lane with `workerCnt` workers: the part moves down its own axis at `speed` units a
    /// second per worker (twice that in a boost). True on the frame it has gone `reach` from `startPos` (local) and
    /// is put back there: the stroke is done.
    bool Stroke(Ref<engine::Object> part, engine::Vector3 startPos, int workerCnt, float speed, float reach);
    /// Flies the top piece of the input container `input` to child 2 of the input area and destroys it there.
    void ConsumeInput(Ref<engine::Object> input);
    /// The two pressing lanes of the brick and block machines. In the input layout, a machine that `requiresInput`
    /// takes one piece of its container `input` for every stroke and stands still without one; elsewhere the input
    /// area is hidden.
    void StartPress(Ref<engine::Object> input, bool requiresInput);
    void PressLanes(Ref<engine::Object> input, bool requiresInput, float speed, float reach);
    void PressLane(Ref<engine::Object> part, engine::Vector3 startPos, engine::Vector3 spawnPos, int workerCnt,
                   Ref<engine::Object> input, bool requiresInput, float speed, float reach);
    /// Scales the machine down, shifts it by `shift` (local) and marks its name.
    void Rescale(engine::Vector3 shift);

    /// Makes one piece at world position `pos`.
    void CrtResource(engine::Vector3 pos);
    /// Workers driving moving part `lane` (1 or 2), from the record's worker count; 0 for another lane.
    int CountWorkerForPart(int lane);
    /// Once, on the first enable.
    virtual void RescaleMachine() {}

private:
    /// Lowers the record's capacity to `MaxCapacity`, saving, when it is above.
    void ClampCapacity();
    void ShowCapacity();
    void ShowWorkers();
    /// The modular resource machine's cycle: one input routine per lane, 0.2 s apart.
    engine::Routine LaneRoutine();
    /// Moves one piece of `input` through the machine, then makes a product at lane `lane`'s spawn point.
    engine::Routine InputRoutine(Ref<engine::Object> input, int lane);
    engine::Routine FlyAndDestroy(Ref<engine::Object> piece, engine::Vector3 target);
    /// The world position of spawn point `lane` of the layout for the record's worker count.
    engine::Vector3 LaneSpawnPoint(int lane);
};
