/*
 * Stores one machine record as JSON in a file named by the record's own `saveName`, which must
 * therefore be set before any call.
 */
#include "Main/production/MachineDataScriptAble.h"

#include "Engine/Storage/DataFolder.h"

void MachineDataScriptAble::Save() {
    engine::DataFolder::Write(datas.saveName, engine::ToJson(datas, engine::JsonStyle::Indented));
}

void MachineDataScriptAble::LoadData() {
    const std::optional<std::string> text = engine::DataFolder::Read(datas.saveName);
    if (!text) return;
    // Text that does not parse leaves `datas` unchanged. A good read replaces everything,
    // `saveName` included.
    if (std::optional<MachineData> read = engine::FromJson<MachineData>(*text)) datas = std::move(*read);
}

void MachineDataScriptAble::RemoveSavedData() { engine::DataFolder::Delete(datas.saveName); }

void MachineDataScriptAble::ResetData() {
    datas.WorkerNumber = 1;
    datas.Capacity = 5;
    datas.BuildingSize = 0;
    Save();
}

void MachineDataScriptAble::RemoveSavedAllData() { RemoveSavedData(); }
