#pragma once

#include <string>

#include "Engine/Storage/Record.h"

/// One machine's data in the older file store.
struct MachineData {
    /// The file's name in the persistent data folder.
    std::string saveName;
    int WorkerNumber = 0;
    int Capacity = 0;
    int BuildingSize = 0;

    RECORD_FIELDS(saveName, WorkerNumber, Capacity, BuildingSize)
};

/// An authored asset that keeps one machine's data in its own file of the persistent data folder.
class MachineDataScriptAble {
public:
    MachineData datas;

    /// Writes `datas` as indented JSON, replacing the file.
    void Save();
    /// Replaces `datas` with the file's record when the file exists.
    void LoadData();
    void RemoveSavedData();
    /// 1 worker, capacity 5, size 0, saved.
    void ResetData();
    /// Deletes this asset's own file only.
    void RemoveSavedAllData();
};
