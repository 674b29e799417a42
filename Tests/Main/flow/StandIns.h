#pragma once

#include <map>
#include <string>
#include <vector>

#include "Main/Enum.h"
#include "Main/production/SerializableData.h"

// Test-only stand-ins for operations of the game's other classes that the level flow calls: they do the least that
// the flow's tests need and note each call.
namespace tests::standins {

/// The calls noted since the last `Reset`, e.g. "LevelCompleted 4" or "ResetData".
std::vector<std::string>& Calls();
/// How many noted calls start with `prefix`.
int Count(const std::string& prefix);
/// The machine records of the stand-in record keeper.
std::map<MachineType, SerializableMachineData>& Records();
void Reset();

}  // namespace tests::standins
