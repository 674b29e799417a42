/*
 * Converts modes and names by position in kAdsModeNames, so "off" at index 2 gives AdsMode::Off;
 * NameOf throws for a value outside the array.
 */
#include "Sdk/OfflineSettings.h"

#include <algorithm>

namespace sdk {

std::string_view NameOf(AdsMode mode) { return kAdsModeNames.at(static_cast<std::size_t>(mode)); }

std::optional<AdsMode> ParseAdsMode(std::string_view name) {
    const auto* const found = std::ranges::find(kAdsModeNames, name);
    if (found == kAdsModeNames.end()) return std::nullopt;
    return static_cast<AdsMode>(found - kAdsModeNames.begin());
}

}  // namespace sdk
