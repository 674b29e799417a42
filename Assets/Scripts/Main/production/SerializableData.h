#pragma once

#include <string>
#include <vector>

#include "Engine/Storage/Record.h"

/// The saved progress of one machine kind.
struct SerializableMachineData {
    /// The record name; lookups compare it exactly.
    std::string name;
    int workers = 1;
    /// Produced pieces the machine's output may hold before production stops.
    int capacity = 5;
    /// One counter per house of the plot, by house index: the built slots of that house's groups of this material.
    std::vector<int> buildingProgresses{0, 0};

    RECORD_FIELDS(name, workers, capacity, buildingProgresses)
};

/// The root of the saved text: the seventeen records, in reset order.
struct SerializableData {
    std::vector<SerializableMachineData> items;

    RECORD_FIELDS(items)
};
