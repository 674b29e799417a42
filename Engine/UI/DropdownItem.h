#pragma once

#include "Engine/UI/Selectable.h"

namespace engine {

class Dropdown;

/// A row of an open dropdown's list, or with index -1 the cover beside it.
class DropdownItem : public Selectable {
public:
    Ref<Dropdown> dropdown;
    int index = -1;

    void OnClick(const PointerData& pointer) override;
};

}  // namespace engine
