#pragma once

#include "Engine/Scene/Object.h"

using engine::Ref;

class DetonateButton;

/// Shows one of the old buildings below it, picked at random when the site starts, and hands it to the button.
/// Every child is a building variant carrying a `DestroyAbleBuilding`, hidden until picked.
class DestBuildSelector : public engine::Component {
public:
    Ref<DetonateButton> button;
    /// The child on show.
    int BuildIndex = 0;

    void OnStart() override;
    void ShowBuilding(int index);
};
