/*
 * Gives the grid one free flag per child on each enable and destroys the old pieces, so no flag
 * outlives its piece.
 */
#include "Main/production/BrickLocationData.h"

#include "Engine/Scene/Scene.h"
#include "Other/Extentions/ExtensionGameObject.h"

void BrickLocationData::OnEnable() {
    if (brickzone) {
        for (const Ref<engine::Object>& piece : brickzone->Children()) engine::Destroy(piece);
    }
    BrickData.assign(static_cast<std::size_t>(Owner()->ChildCount()), false);
}

void BrickLocationData::MaxCapacity(bool MaxCap) {
    isMax = MaxCap;
    Active(WarningTf, MaxCap);
}
