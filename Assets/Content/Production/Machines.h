#pragma once

#include <string>

#include "Content/Production/Pieces.h"
#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

namespace content {

/// The production machines, one template for every material and the modular machine. Each stands on its pad's
/// centre and faces +z; its body lies on the −x side and its belt carries pieces towards +x, where they park in the
/// output grid beside the aisle.
///
/// A machine's root holds, in order: the machine group, the output zone (a trigger tagged "MaterialZone" over the
/// grid), the crew of four workers, the floor slab with its surface, the name post and the upgrade panel's anchor.
/// The group holds the body (with the animator that turns its moving parts), the machine object (its children are
/// the worker layouts for 1 to 6 workers, each holding its lanes' spawn points), the input area (entry point, hopper,
/// the point where consumed pieces go), the input container (tagged "MachineInventory"), the input signs (the count,
/// a post, and the wood and brick signs under their child 2), the belt (tagged "Machine"), the output grid of cells,
/// the container of made pieces and the "full" sign.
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

    /// The parts of a body that its machine's script drives: the pressing heads of the presses and stamps, the
    /// rods and cutters of the mill, the logs or boards that the cutting crews push (one per pair of workers).
    static constexpr const char* kMovingPart1 = "Press1";
    static constexpr const char* kMovingPart2 = "Press2";
    static constexpr const char* kRod1 = "Rod1";
    static constexpr const char* kRod2 = "Rod2";
    static constexpr const char* kCutter1 = "Cutter1";
    static constexpr const char* kCutter2 = "Cutter2";
    static constexpr const char* kLogs = "Logs";

    /// Output cells: columns along x, rows along z, layers up; enough for the largest capacity.
    static constexpr int kGridColumns = 2;
    static constexpr int kGridRows = 4;
    static constexpr int kGridLayers = 10;
    static constexpr float kGridX = 3.05f;

    /// How a machine makes its pieces, which decides the moving parts of its body and the script that runs it.
    enum class Drive {
        /// Workers push logs through a saw.
        Saw,
        /// Workers push boards through a planer.
        Planer,
        /// Two heads stamp on the belt.
        Press,
        /// Two heads stamp, slower and heavier.
        BlockPress,
        /// Two heads stamp, with no input ever.
        Stamp,
        /// Rods are fed under two cutters.
        Mill,
        /// A vat of paint fills balls on a timer.
        Vat,
    };
    static Drive DriveOf(MachineType type);

    static constexpr const char* kWoodPath = "Machine/WoodMachine";
    static constexpr const char* kBrickPath = "Machine/BrickMachine";
    /// The one machine that every pad places in the modular layout; its name says so to its zone.
    static constexpr const char* kModularPath = "Machine/ModularMachine";
    /// "Machine/" and the type's name and "Machine"; the template's name holds the type's name, which pads and
    /// carriers look for.
    static std::string PathOf(MachineType type);

    static void Build(engine::Ref<engine::Object> root, MachineType type);
    /// The modular machine: a housing with a hopper, its six layouts each showing as many stamping heads as lanes
    /// (all hidden; the machine shows the one for its workers), its input container on the ground in front, and its
    /// output zone's label at the zone's child path 0, 1.
    static void Modular(engine::Ref<engine::Object> root);

    static void Register();
};

}  // namespace content
