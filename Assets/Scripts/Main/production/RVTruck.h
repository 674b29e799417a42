#pragma once

#include <utility>
#include <vector>

#include "Main/game/Level.h"
#include "Other/Tools/MB.h"

class RVButton;

/// The plot's supply-truck offer: a floor pad listing what the truck would bring. Stepping on it calls the truck
/// (free once per saved game, later for a video); it drives in and unloads packs of pieces, sized to the plot's
/// houses, into a pickup zone that the player empties; then it drives on.
///
/// Its object carries the pad's sphere trigger; children 0 and 1 are hidden once the truck is called. `RVTruckUI`
/// starts with one child, its header, so the k-th material row is child k.
class RVTruck : public MB {
public:
    /// From a row of `RVTruckUI`: the piece count's text.
    static constexpr int kRowCount[] = {1, 1, 0};
    /// From a row: the separator.
    static constexpr int kRowSeparator = 0;
    /// How far the truck drives in and on, along the offer's left, and for how many seconds.
    static constexpr float kDriveDistance = 12;
    static constexpr float kDriveTime = 0.8f;
    /// Packs are laid out to this depth before a new layer starts.
    static constexpr float kRowDepth = 4.5f;
    static constexpr float kLayerHeight = 1.2f;

    /// The pad's top; its children 1 and 2 are the video look and the free look.
    Ref<engine::Object> MovePart;
    /// The truck's video offer, clicked once the free call has been used; may be empty.
    Ref<RVButton> RVbutton;
    Ref<engine::Object> Truck;
    Ref<engine::Object> PlayerTriggerZone;
    Level currentLevel;
    /// The pickup zone's piece container.
    Ref<engine::Object> FreeMaterials;
    /// The list of materials, with a material counter row on it.
    Ref<engine::Object> RVTruckUI;
    /// Pack templates by `MachineType` number; each child is one piece at its place in the pack.
    std::vector<Ref<engine::Object>> Materials;
    std::vector<int> TruckMaterial;
    float CurrentSpot = 0;
    float CurrentSpotY = 0;
    bool LeaveOnce = false;
    bool TruckSpawned = false;
    /// The plot's need per material, in packs, in the order first set.
    std::vector<std::pair<MachineType, float>> MachineData;

    void OnStart() override;
    void OnTriggerEnter(Ref<engine::Collider> other) override;
    void OnTriggerExit(Ref<engine::Collider> other) override;

    engine::Routine CallTruck();
    /// Sends the truck on, once; by the player standing in the emptied pickup zone.
    void TruckLeave();
    engine::Routine TruckMove();
    void SpawnMaterial(int type);
    /// Gives the unloaded bricks, blocks and glass the plot's materials.
    void ChangeMaterial();

    /// The needs of `level`'s houses, in packs, in the order first set.
    static std::vector<std::pair<MachineType, float>> NeedsOf(const Level& level);
    /// The needs sorted by size, ties in the order first set.
    std::vector<std::pair<MachineType, float>> OrderedNeeds() const;
    /// Pieces in one pack of `type`.
    static int PiecesPerPack(MachineType type);

private:
    engine::Routine Drive(bool arriving);
};
