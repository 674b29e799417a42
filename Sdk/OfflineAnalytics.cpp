/*
 * Stores the latest value per slot in a map, logs every change, and looks slots up without adding
 * entries for unknown ones.
 */
#include "Sdk/OfflineAnalytics.h"

#include "Engine/Core/Log.h"

namespace sdk {

void OfflineAnalytics::SetCustomDimension(int slot, std::string_view value) {
    dimensions_[slot] = std::string(value);
    engine::Log::Info("Analytics: custom dimension ", slot, " is ", value);
}

std::string OfflineAnalytics::Dimension(int slot) const {
    const auto found = dimensions_.find(slot);
    return found == dimensions_.end() ? std::string() : found->second;
}

}  // namespace sdk
