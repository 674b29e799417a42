#pragma once

#include <string>

#include "Other/Tools/MB.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

/// The small world panel over a machine or the carrier shop: counts, prices and whether the next worker or capacity
/// step is affordable. It never buys nor refuses anything; its owner does the buying and reports the new counts.
/// Each buy button's child 2 is its marker, shown while the purchase is affordable. Any text or button may be empty.
class MachineUpgradeUI : public MB {
public:
    /// The buy marker, from a buy button.
    static constexpr int kMarker[] = {2};

    /// What each counted unit adds to the worker price, and the price of a capacity step unless the scene sets one.
    static constexpr int kWorkerUnitPrice = 50;
    static constexpr int kCapacityPrice = 250;

    int WorkerPrice = kWorkerUnitPrice;
    int CapacityPrice = kCapacityPrice;
    Ref<engine::Text> WorkerNumberText;
    Ref<engine::Text> WorkerPriceText;
    Ref<engine::Text> MachineCapacityText;
    Ref<engine::Text> MachineCapacityPriceText;
    Ref<engine::Button> WorkerButton;
    Ref<engine::Button> CapacityButton;
    bool MaxWorker = false;
    bool MaxCapacity = false;
    /// The coins at the last refresh.
    int money = 0;

    void OnStart() override;
    void OnEnable() override;
    /// Refreshes once the coins differ from `money`.
    void OnFrame() override;

    /// The owner's count and maximum; the worker price becomes 50 per counted unit.
    void WorkerNumber(int Amount, int Max);
    void UpdateCapacity(int Amount, int Max);
    /// "MAX" is written as it stands, any other text as a price.
    void SetPriceText(const std::string& text);
    void SetCapacityPriceText(const std::string& text);
    void Refresh();
};
