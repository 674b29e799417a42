/*
 * Picks a random child building at the start, shows it and gives its component to the button,
 * which brings down that building once the racks are full.
 */
#include "Main/game/DestBuildSelector.h"

#include "Engine/Core/Random.h"
#include "Main/game/DestroyAbleBuilding.h"
#include "Main/game/DetonateButton.h"
#include "Other/Extentions/ExtensionGameObject.h"

void DestBuildSelector::OnStart() {
    BuildIndex = engine::Random::Range(0, Owner()->ChildCount());
    ShowBuilding(BuildIndex);
}

void DestBuildSelector::ShowBuilding(int index) {
    const Ref<engine::Object> variant = Child(Owner(), index);
    Show(variant);
    button->building = variant->Get<DestroyAbleBuilding>();
}
