/*
 * Passes a tap to the dropdown as the item's index.
 */
#include "Engine/UI/DropdownItem.h"

#include "Engine/UI/Dropdown.h"

namespace engine {

void DropdownItem::OnClick(const PointerData&) {
    if (dropdown) dropdown->Choose(index);
}

}  // namespace engine
