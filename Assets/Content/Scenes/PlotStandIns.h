#pragma once

#include <string_view>

#include "Engine/Scene/Object.h"

class EnvSpawner;
class LevelSpawner;

namespace content {

/// Plain blocks in the layouts the level flow expects, for the parts of the plot that have no models yet: the
/// ground and its surroundings, the machine pads and their machines, the sell point with its trucks, the carrier shop
/// and the buyer group. Each holds the children the scripts reach by index, and nothing else.
class PlotStandIns {
public:
    static constexpr std::string_view kBuyerGroup = "Main/StandIn/BuyerGroup";
    static constexpr std::string_view kPart = "Main/StandIn/Part";
    /// A machine of each kind, named after it: its group, with its machine at (0, 1), and its upgrade panel at 5.
    static constexpr std::string_view kMachines = "Main/StandIn/Machines";

    static void RegisterTemplates();

    /// The plot's ground with its cover, arrival marks and holders, laid under `parent`.
    static engine::Ref<engine::Object> Ground(engine::Ref<engine::Object> parent);
    /// The environment's tree, with its links set on `spawner`.
    static void Environment(EnvSpawner& spawner);
    /// The sell point's tree, with its links set on the `Sell` of `point`.
    static void SellPoint(engine::Ref<engine::Object> point);
    /// The eight machine pads under `pads`, each offering the stand-in machines.
    static void MachinePads(engine::Ref<engine::Object> pads);
    /// The carrier shop: child 1 is what the camera flies to.
    static void Shop(engine::Ref<engine::Object> shop);
};

}  // namespace content
