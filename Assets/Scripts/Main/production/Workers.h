#pragma once

#include <memory>

#include "Engine/Scene/Object.h"

using engine::Ref;

class Machine;
class MachineDataScriptAble;
class MachineUpgradeUI;

/// A machine's crew: its children are the worker objects, in hiring order.
class Workers : public engine::Component {
public:
    /// The crew size the hiring price is based on.
    int WorkerNumber = 1;
    int Capacity = 10;
    int MaxWorker = 4;
    Ref<Machine> machine;
    /// The machine's upgrade panel, shown the saved count after every change; may be empty.
    Ref<MachineUpgradeUI> MyCanvas;
    std::shared_ptr<MachineDataScriptAble> DataMachine;

    void OnEnable() override;
    void OnStart() override;

    /// Shows the saved worker count of the machine's type; on every enable.
    void onstart();
    /// Hires the next hidden worker for 50 coins times `WorkerNumber`; bound to a scene button.
    void HireWorker();
    /// Removes the legacy data file; bound to a scene button.
    void ResetData();

private:
    /// Hides the crew, limits the record's count to the worker objects and shows that many, also on the panel; returns
    /// the count.
    int ShowCrew();
    void ShowOnPanel(int count);
};
