#pragma once

#include "Engine/Navigation/NavMeshData.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The helpers who carry material for the player: the carrier, the shop that hires carriers, the station of the
/// carrier hired by a video, and the supply truck offer.
class Carriers {
public:
    static constexpr const char* kCarrierPath = "Main/Carrier";
    static constexpr const char* kTruckPath = "Main/SupplyTruck";

    /// A carrier: the figure at (0, 0), its carried stack at child 1; a kinematic body with a trigger, tagged
    /// "Carrier", and a navigation agent.
    static void Carrier(engine::Ref<engine::Object> root);
    /// The supply truck offer. Child 0 the pickup area (hidden until the truck arrives: child 0 the trigger tagged
    /// "RVTruck", child 1 the holder of the unloaded pieces), child 1 the offer (a sphere trigger; child 0 the pad,
    /// whose top at (0, 1) holds the video and free looks at (0, 1, 1) and (0, 1, 2); child 1 the list of materials),
    /// child 2 the truck (hidden), child 3 the pack templates in `MachineType` order; only wood and brick have pieces
    /// so far, the other packs are empty.
    static void SupplyTruck(engine::Ref<engine::Object> root);

    /// The walkable area that carriers walk on, in the space of the plot's ground moved 12 towards the road.
    static const engine::NavMeshDataPtr& PlotWalkway();

    /// Lays out the carrier shop under `shop` and puts its scripts on: child 0 the kiosk with the hire panel over
    /// its door, child 1 what the camera flies to, child 2's child 0 the shop that holds the hired carriers.
    static void Shop(engine::Ref<engine::Object> shop);
    /// Lays out the temporary carrier's station under `station`: child 0 the carrier, child 1 the signs (0 the offer,
    /// 1 the countdown), child 2 the video pad.
    static void Station(engine::Ref<engine::Object> station);

    static void Register();
    /// Puts the scripts on the carrier and supply truck templates; after `Register`.
    static void Assemble();
};

}  // namespace content
