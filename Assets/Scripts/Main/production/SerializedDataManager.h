#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Main/Enum.h"
#include "Main/production/SerializableData.h"
#include "Other/Tools/Singleton.h"

/// The machines' saved progress, kept as one JSON text under the saved key `MachineDatas`. Reached as `A::SDM()`.
class SerializedDataManager : public Singleton<SerializedDataManager> {
public:
    static constexpr int DEFAULT_WORKER_COUNT = 1;
    static constexpr int DEFAULT_CAPACITY = 5;
    static constexpr std::string_view WOOD_MACHINE_NAME = "wood";
    static constexpr std::string_view BRICK_MACHINE_NAME = "brick";
    static constexpr std::string_view BLOCK_MACHINE_NAME = "block";
    static constexpr std::string_view STEEL_MACHINE_NAME = "steel";
    static constexpr std::string_view GLASS_MACHINE_NAME = "glass";
    static constexpr std::string_view STONE_MACHINE_NAME = "stone";
    static constexpr std::string_view PAINT_MACHINE_NAME = "stone";
    static constexpr std::string_view FURNITURE_MACHINE_NAME = "furniture";
    static constexpr std::string_view CEMENT_MACHINE_NAME = "cement";
    static constexpr std::string_view BRICK1_MACHINE_NAME = "brick1_1";
    static constexpr std::string_view BRICK2_MACHINE_NAME = "brick1_2";
    static constexpr std::string_view BRICK3_MACHINE_NAME = "brick1_3";
    static constexpr std::string_view BRICK4_MACHINE_NAME = "brick2_1";
    static constexpr std::string_view BRICK5_MACHINE_NAME = "brick2_2";
    static constexpr std::string_view BLOCK1_MACHINE_NAME = "brick3_1";
    static constexpr std::string_view BLOCK2_MACHINE_NAME = "brick3_2";
    static constexpr std::string_view GLASS2_MACHINE_NAME = "GLASS2";

    /// The records in memory; empty until the first lookup loads them.
    std::optional<SerializableData> machineData;
    /// The text read by the last load.
    std::string rawMachineData;

    void OnQuit() override;

    /// The live record of `type`, loading the records first; the caller may change it in place and then `SaveData`.
    /// `Stone` and `Paint` share one record. A value outside the enumeration gets a fresh default record that is not
    /// among the records; null when the records lack the type's name.
    SerializableMachineData* GetMachineData(MachineType type);
    void SaveData();
    /// The seventeen default records, saved at once.
    void ResetData();
    /// Reads the saved text, or resets when it is empty or not a list of records; only the lookup calls it.
    void LoadData();
    /// Appends one 0 to every record's counters and saves.
    void IncreaseBuildingCount();

private:
    SerializableMachineData CreateDefaultData(std::string name);
    /// Null when no record has that name.
    SerializableMachineData* FindMachineDataByName(std::string_view name);
    /// The stored records put in reset order, with a default for each one missing and sane values for the rest.
    static SerializableData Repaired(const SerializableData& stored);

    /// What the lookup hands out for a value outside the enumeration; overwritten by every such lookup.
    SerializableMachineData stray_;
};
