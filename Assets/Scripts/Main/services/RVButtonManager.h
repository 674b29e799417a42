#pragma once

#include <vector>

#include "Engine/Scene/Object.h"
#include "Other/Tools/A.h"

namespace engine {
class VerticalLayoutGroup;
}

/// The HUD column of offer buttons: picks their look by A/B value, and once a building is finished, which of them
/// show. Every child of the column but the last has two looks, child 0 and child 1.
class RVButtonManager : public engine::Component {
public:
    static constexpr float kFirstLookSpacing = 80;
    static constexpr float kSecondLookSpacing = 140;

    /// The column's offers, in the order that the A/B value's entries name them.
    std::vector<Ref<engine::Object>> RVButtons;
    /// The column's layout; found on the same object when empty.
    Ref<engine::VerticalLayoutGroup> vlg;

    void OnStart() override;

    void ChooseBtnUI();
    /// Hides every child of the column but the first.
    void DisableButtons();
    /// After a building is finished: only the offers that the A/B value `RV7Min` picks show, and the first child.
    void EnableButton();
};
