#pragma once

#include "Content/Production/Pieces.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The production machines. Each stands on its pad's centre and faces +z; its body lies on the −x side and its belt
/// carries pieces towards +x, where they park in the output grid beside the aisle.
///
/// A machine's root holds, in order: the machine group, the output zone (a trigger tagged "MaterialZone" over the
/// grid), the crew of four workers, the floor slab, the name post and the upgrade panel's anchor. The group holds the
/// body (with the animator that turns its moving part), the machine object (its children are the worker layouts for
/// 1 to 6 workers, each holding its lanes' spawn points), the input area (entry point, hopper, the point where
/// consumed pieces go), the input container (tagged "MachineInventory"), the input signs (the wood and brick signs
/// under their child 2), the belt (tagged "Machine"), the output grid of cells, the container of made pieces and the
/// "full" sign.
class Machines {
public:
    static constexpr int kGroup = 0;
    static constexpr int kOutputZone = 1;
    static constexpr int kCrew = 2;
    static constexpr int kUpgradePanel = 5;

    static constexpr int kBody = 0;
    static constexpr int kMachine = 1;
    static constexpr int kInputArea = 2;
    static constexpr int kInputContainer = 3;
    static constexpr int kInputSigns = 4;
    static constexpr int kBelt = 5;
    static constexpr int kOutputGrid = 6;
    static constexpr int kPieces = 7;
    static constexpr int kFullSign = 8;

    /// The moving parts that the machine's script drives, under the body.
    static constexpr const char* kMovingPart1 = "Press1";
    static constexpr const char* kMovingPart2 = "Press2";

    /// Output cells: columns along x, rows along z, layers up; enough for the largest capacity.
    static constexpr int kGridColumns = 2;
    static constexpr int kGridRows = 4;
    static constexpr int kGridLayers = 10;
    static constexpr float kGridX = 3.05f;

    static constexpr const char* kWoodPath = "Machine/WoodMachine";
    static constexpr const char* kBrickPath = "Machine/BrickMachine";

    static void Wood(engine::Ref<engine::Object> root);
    static void Brick(engine::Ref<engine::Object> root);

    static void Register();
};

}  // namespace content
