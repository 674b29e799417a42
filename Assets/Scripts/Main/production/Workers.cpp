/*
 * Keeps the visible crew, the saved worker count and the upgrade panel in step. `ShowCrew`
 * rebuilds the visible crew from the saved record on enable and on start, and `HireWorker` changes
 * the same record in place and saves it. `machine` must be set before the component is enabled,
 * because its type selects the record.
 */
#include "Main/production/Workers.h"

#include <algorithm>

#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/production/Machine.h"
#include "Main/production/MachineDataScriptAble.h"
#include "Main/production/SerializedDataManager.h"
#include "Main/screens/MachineUpgradeUI.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

/// How much smaller each axis of the crew is on long plots.
constexpr float kLongModeShrink = 0.2f;

}  // namespace

void Workers::OnEnable() { onstart(); }

void Workers::OnStart() {
    ShowCrew();
    if (LevelSpawner::IsLongMode()) {
        // A fixed amount is taken off rather than a ratio: scale 1 becomes 0.8.
        Owner()->SetLocalScale(Owner()->LocalScale() -
                               engine::Vector3{kLongModeShrink, kLongModeShrink, kLongModeShrink});
    }
}

// An empty crew still gives 1, so the first hire costs 50 coins.
void Workers::onstart() { WorkerNumber = std::clamp(ShowCrew(), 1, 4); }

void Workers::HireWorker() {
    const int price = 50 * WorkerNumber;
    for (const Ref<engine::Object>& worker : Owner()->Children()) {
        if (worker->IsActiveSelf()) continue;
        // Checked before anything changes, so a hire that is too dear leaves coins, crew and
        // record alone. With `WorkerNumber` 3 it needs 150 coins.
        if (I(Data::Coin) < price) return;
        A::Player()->SpendMoney(price);
        WorkerNumber += 1;
        Show(worker);
        SerializableMachineData* record = A::SDM()->GetMachineData(machine->type);
        // The pointer leads to the live record, so this change is what `SaveData` writes.
        record->workers += 1;
        A::SDM()->SaveData();
        ShowOnPanel(record->workers);
        return;
    }
}

void Workers::ResetData() {
    if (DataMachine) DataMachine->RemoveSavedAllData();
    ShowOnPanel(A::SDM()->GetMachineData(machine->type)->workers);
}

void Workers::ShowOnPanel(int count) {
    if (MyCanvas) MyCanvas->WorkerNumber(count, MaxWorker);
}

int Workers::ShowCrew() {
    // Everyone is hidden first, so no worker beyond the saved count stays visible.
    for (const Ref<engine::Object>& worker : Owner()->Children()) Hide(worker);
    SerializableMachineData* record = A::SDM()->GetMachineData(machine->type);
    // A saved crew larger than this machine has room for is cut down to it; the next save of the records keeps that.
    record->workers = std::min(record->workers, Owner()->ChildCount());
    const int shown = record->workers;
    ShowOnPanel(shown);
    for (int i = 0; i < shown; ++i) Show(Owner()->ChildAt(i));
    return shown;
}
