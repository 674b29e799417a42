#pragma once

#include "Engine/UI/LinearLayoutGroup.h"

namespace engine {

/// Children from left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(0) {}
};

}  // namespace engine
