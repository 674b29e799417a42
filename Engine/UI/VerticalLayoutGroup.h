#pragma once

#include "Engine/UI/LinearLayoutGroup.h"

namespace engine {

/// Children from top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(1) {}
};

}  // namespace engine
