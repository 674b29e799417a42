#pragma once

#include <string_view>

#include "Engine/Core/Service.h"

namespace sdk {

/// The analytics SDK.
class Analytics : public engine::Service<Analytics> {
public:
    virtual ~Analytics();

    /// Tags everything reported from now on with `value` in the custom dimension `slot`, from 1.
    virtual void SetCustomDimension(int slot, std::string_view value) = 0;

protected:
    Analytics() = default;
};

}  // namespace sdk
