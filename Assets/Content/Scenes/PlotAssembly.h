#pragma once

#include "Engine/Scene/Object.h"

class EnvSpawner;

namespace content {

/// Puts the game's scripts on the plot's visual templates and links them to the parts they drive: the machines (by
/// way of `MachineAssembly`), the machine pads, the sell point, the buyers and the environment.
class PlotAssembly {
public:
    /// The floating amount shown over the player when coins come or go: child 0 the canvas, its child 0 the label.
    static constexpr const char* kMoneyTextPath = "Main/MoneyText";

    /// Adds the scripts to the machine and buyer templates, which every copy inherits, and registers the money text;
    /// once, after the templates are registered.
    static void AssembleTemplates();

    /// The plot's ground with its cover, arrival marks and holders, laid under `parent`.
    static engine::Ref<engine::Object> Ground(engine::Ref<engine::Object> parent);
    /// The links of a copy of the environment template, set on a new `EnvSpawner` on it.
    static engine::Ref<EnvSpawner> Environment(engine::Ref<engine::Object> environment);
    /// The sell point's links, set on the `Sell` of `point`, a copy of the sell point template.
    static void SellPoint(engine::Ref<engine::Object> point);
    /// The eight machine pads under `pads`, each offering the assembled machines.
    static void MachinePads(engine::Ref<engine::Object> pads);
};

}  // namespace content
