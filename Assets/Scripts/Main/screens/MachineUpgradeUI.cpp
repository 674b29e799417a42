/*
 * Keeps the prices and affordability markers of an upgrade panel in step with the saved coins. The
 * owner reports counts through `WorkerNumber` and `UpdateCapacity`, which store what changed and
 * then call `Refresh`; `OnFrame` calls it when the coins have moved away from `money`. `Refresh`
 * runs both kinds through `RefreshSide`, so a price text and its marker change together.
 */
#include "Main/screens/MachineUpgradeUI.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

constexpr std::string_view kMax = "MAX";

// "250" becomes "$250", while exactly "MAX" gets no currency sign.
std::string PriceText(const std::string& text) { return text == kMax ? text : "$" + text; }

/// The price side of one kind: its text, and the marker that shows while it is affordable.
void RefreshSide(int money, int price, bool atMax, Ref<engine::Button> button,
                 void (MachineUpgradeUI::*setText)(const std::string&), MachineUpgradeUI& ui) {
    // The maximum wins over the coins, so the marker stays hidden there however many coins are
    // saved.
    const bool affordable = money >= price && !atMax;
    (ui.*setText)(atMax ? std::string(kMax) : std::to_string(price));
    if (button) button->Owner()->ChildAt(MachineUpgradeUI::kMarker[0])->SetActive(affordable);
}

}  // namespace

void MachineUpgradeUI::OnStart() {
    SetPriceText(std::to_string(WorkerPrice));
    SetCapacityPriceText(std::to_string(CapacityPrice));
    // The owner may have reported a maximum before this start; a price written over its "MAX" would sell nothing.
    Refresh();
}

// The coins may have changed while the panel was disabled.
void MachineUpgradeUI::OnEnable() { Refresh(); }

void MachineUpgradeUI::OnFrame() {
    // A comparison per frame is enough here; the texts are rebuilt only after a change.
    if (I(Data::Coin) != money) Refresh();
}

void MachineUpgradeUI::WorkerNumber(int Amount, int Max) {
    if (WorkerNumberText) WorkerNumberText->text = std::to_string(Amount);
    MaxWorker = Amount == Max;
    // An `Amount` of 3 gives a price of 150. The price and the maximum are stored before
    // `Refresh`, which reads both.
    WorkerPrice = Amount * kWorkerUnitPrice;
    Refresh();
}

void MachineUpgradeUI::UpdateCapacity(int Amount, int Max) {
    if (MachineCapacityText) MachineCapacityText->text = std::to_string(Amount);
    // Unlike the worker price, the capacity price does not depend on `Amount`; only the maximum is
    // updated.
    MaxCapacity = Amount == Max;
    Refresh();
}

void MachineUpgradeUI::SetPriceText(const std::string& text) {
    if (WorkerPriceText) WorkerPriceText->text = PriceText(text);
}

void MachineUpgradeUI::SetCapacityPriceText(const std::string& text) {
    if (MachineCapacityPriceText) MachineCapacityPriceText->text = PriceText(text);
}

void MachineUpgradeUI::Refresh() {
    // Stored first, because both sides are judged against this value and `OnFrame` compares the
    // coins with it.
    money = I(Data::Coin);
    RefreshSide(money, WorkerPrice, MaxWorker, WorkerButton, &MachineUpgradeUI::SetPriceText, *this);
    RefreshSide(money, CapacityPrice, MaxCapacity, CapacityButton, &MachineUpgradeUI::SetCapacityPriceText, *this);
}
