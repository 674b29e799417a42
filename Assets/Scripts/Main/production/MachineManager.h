#pragma once

#include <utility>
#include <vector>

#include "Engine/Scene/Object.h"
#include "Main/Enum.h"

using engine::Ref;

class TimedBooster;
struct Level;

/// The plot's eight machine pads (its object's children 0 to 7) and the production boost. Reached as the level
/// spawner's `machineManager`.
class MachineManager : public engine::Component {
public:
    static constexpr int kPads = 8;

    /// The plot's needed types, in the order of first addition, which is the order of the pads; every entry is true.
    std::vector<std::pair<MachineType, bool>> MachineData;
    /// Added on the level spawner's object on the first boost and reused.
    Ref<TimedBooster> booster;
    /// A production boost runs.
    bool isBoosted = false;

    /// The machine kinds that a plot of `level` offers, in pad order, under the A/B value `NewContent2` =
    /// `variant`; the cement pad of its own layout is not among them.
    static std::vector<MachineType> NeededTypes(const Level& level, int variant, bool paintLevel);
    /// Lays out the pads and machines of the plot; once per plot, after the houses.
    void Init(const Level& currentLevel);
    /// A boost of `time` seconds.
    void BoostProduction(float time);
    /// The booster's stop callback.
    void OnStopBoost();
};
