#pragma once

#include <map>
#include <string>

#include "Sdk/Analytics.h"

namespace sdk {

/// Analytics that only write to the log.
class OfflineAnalytics final : public Analytics {
public:
    void SetCustomDimension(int slot, std::string_view value) override;

    /// The last value set in `slot`; empty when none was.
    std::string Dimension(int slot) const;

private:
    std::map<int, std::string> dimensions_;
};

}  // namespace sdk
