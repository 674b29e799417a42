#pragma once

#include "Content/UI/Theme.h"

namespace content {

/// The small world panel over a machine: its workers and its capacity, each with the count and a buy button whose
/// child 2 is the marker that shows while the purchase is affordable.
struct UpgradePanel {
    /// World units per canvas unit: the buttons come out a finger tall at the game's camera.
    static constexpr float kScale = 0.016f;
    /// From the panel: the two rows, and in a row its count and its buy button.
    static constexpr int kWorkerRow = 1;
    static constexpr int kCapacityRow = 2;
    static constexpr int kRowCount = 1;
    static constexpr int kRowButton = 2;
    /// From a buy button: its price.
    static constexpr int kButtonLabel = 1;

    struct Row {
        engine::Ref<engine::Text> count;
        Theme::ButtonParts buy;
    };

    engine::Ref<engine::Object> root;
    Row workers;
    Row capacity;

    /// The canvas at `localPosition` under `parent`.
    static UpgradePanel Build(engine::Ref<engine::Object> parent, engine::Vector3 localPosition);
    /// The parts of a panel that `Build` made, found by their places.
    static UpgradePanel Of(engine::Ref<engine::Object> root);
};

}  // namespace content
