#include "Main/production/SerializedDataManager.h"

#include <algorithm>
#include <array>

#include "Engine/Core/Log.h"
#include "Main/production/Machine.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

using engine::Log::Info;
using Sdm = SerializedDataManager;

namespace {

/// The record name of each type, by `MachineType` value: stone and paint share one.
constexpr std::array<std::string_view, 17> kRecordOfType = {
    Sdm::WOOD_MACHINE_NAME,   Sdm::BRICK_MACHINE_NAME,  Sdm::BLOCK_MACHINE_NAME,  Sdm::GLASS_MACHINE_NAME,
    Sdm::STEEL_MACHINE_NAME,  Sdm::STONE_MACHINE_NAME,  Sdm::PAINT_MACHINE_NAME,  Sdm::FURNITURE_MACHINE_NAME,
    Sdm::CEMENT_MACHINE_NAME, Sdm::BRICK1_MACHINE_NAME, Sdm::BRICK2_MACHINE_NAME, Sdm::BRICK3_MACHINE_NAME,
    Sdm::BRICK4_MACHINE_NAME, Sdm::BRICK5_MACHINE_NAME, Sdm::BLOCK1_MACHINE_NAME, Sdm::BLOCK2_MACHINE_NAME,
    Sdm::GLASS2_MACHINE_NAME,
};

/// The default list. The second "stone" record is never found by a lookup, which stops at the first, but it is kept
/// so the stored text stays the same as ever.
constexpr std::array<std::string_view, 17> kResetOrder = {
    Sdm::WOOD_MACHINE_NAME,   Sdm::BRICK_MACHINE_NAME,  Sdm::BLOCK_MACHINE_NAME,  Sdm::STEEL_MACHINE_NAME,
    Sdm::GLASS_MACHINE_NAME,  Sdm::STONE_MACHINE_NAME,  Sdm::PAINT_MACHINE_NAME,  Sdm::FURNITURE_MACHINE_NAME,
    Sdm::CEMENT_MACHINE_NAME, Sdm::BRICK1_MACHINE_NAME, Sdm::BRICK2_MACHINE_NAME, Sdm::BRICK3_MACHINE_NAME,
    Sdm::BRICK4_MACHINE_NAME, Sdm::BRICK5_MACHINE_NAME, Sdm::BLOCK1_MACHINE_NAME, Sdm::BLOCK2_MACHINE_NAME,
    Sdm::GLASS2_MACHINE_NAME,
};

}  // namespace

void SerializedDataManager::OnQuit() {
    // Nothing was read, so nothing changed: the stored text is already what it should be.
    if (machineData) SaveData();
}

SerializableMachineData* SerializedDataManager::GetMachineData(MachineType type) {
    if (!machineData || machineData->items.empty()) LoadData();
    const auto value = static_cast<std::size_t>(type);
    if (value >= kRecordOfType.size()) {
        stray_ = CreateDefaultData("Wood");
        return &stray_;
    }
    return FindMachineDataByName(kRecordOfType[value]);
}

void SerializedDataManager::SaveData() {
    Info("DataDebug=> Save");
    if (!machineData) machineData.emplace();
    Set(Data::MachineDatas, engine::ToJson(*machineData));
}

void SerializedDataManager::ResetData() {
    SerializableData fresh;
    for (std::string_view name : kResetOrder) fresh.items.push_back(CreateDefaultData(std::string(name)));
    machineData = std::move(fresh);
    SaveData();
}

void SerializedDataManager::LoadData() {
    rawMachineData = Str(Data::MachineDatas);
    if (rawMachineData.empty()) {
        Info("DataDebug=> creating new datas");
        ResetData();
        return;
    }
    Info("DataDebug=> machine records loaded from the saved values");
    const std::optional<SerializableData> stored = engine::FromJson<SerializableData>(rawMachineData);
    if (!stored || stored->items.empty()) {
        // A text no writer of ours makes: start the plot's records afresh rather than have no record to hand out.
        engine::Log::Warning("The saved machine records (MachineDatas) cannot be read, so the machines start afresh");
        ResetData();
        return;
    }
    machineData = Repaired(*stored);
    if (engine::ToJson(*machineData) != engine::ToJson(*stored)) {
        engine::Log::Warning("The saved machine records (MachineDatas) were partly unusable and have been mended");
        SaveData();
    }
}

void SerializedDataManager::IncreaseBuildingCount() {
    if (!machineData || machineData->items.empty()) LoadData();
    for (SerializableMachineData& record : machineData->items) record.buildingProgresses.push_back(0);
    SaveData();
}

SerializableMachineData SerializedDataManager::CreateDefaultData(std::string name) {
    SerializableMachineData record;
    record.name = std::move(name);
    record.workers = DEFAULT_WORKER_COUNT;
    record.capacity = DEFAULT_CAPACITY;
    record.buildingProgresses = {0, 0};
    return record;
}

SerializableMachineData* SerializedDataManager::FindMachineDataByName(std::string_view name) {
    if (!machineData) return nullptr;
    const auto found = std::ranges::find(machineData->items, name, &SerializableMachineData::name);
    return found == machineData->items.end() ? nullptr : &*found;
}

SerializableData SerializedDataManager::Repaired(const SerializableData& stored) {
    SerializableData repaired;
    std::vector<bool> used(stored.items.size(), false);
    std::vector<std::size_t> missing;
    std::size_t houses = 2;
    for (std::string_view name : kResetOrder) {
        // Each position takes the first stored record of its name not taken yet, so both "stone" records keep theirs.
        SerializableMachineData record;
        record.name = std::string(name);
        record.workers = DEFAULT_WORKER_COUNT;
        record.capacity = DEFAULT_CAPACITY;
        bool found = false;
        for (std::size_t i = 0; i < stored.items.size() && !found; ++i) {
            if (used[i] || stored.items[i].name != name) continue;
            used[i] = found = true;
            record = stored.items[i];
        }
        if (!found) missing.push_back(repaired.items.size());
        if (record.workers < 1) record.workers = DEFAULT_WORKER_COUNT;
        record.workers = std::min(record.workers, Machine::kMostWorkers);
        if (record.capacity < 1) record.capacity = DEFAULT_CAPACITY;
        for (int& progress : record.buildingProgresses) progress = std::max(progress, 0);
        houses = std::max(houses, record.buildingProgresses.size());
        repaired.items.push_back(std::move(record));
    }
    // A record made up here counts the same houses as the others, so every house index stays valid for it.
    for (std::size_t index : missing) repaired.items[index].buildingProgresses.assign(houses, 0);
    return repaired;
}
