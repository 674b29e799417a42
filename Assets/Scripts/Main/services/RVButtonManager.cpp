/*
 * Chooses the look of the offers in a HUD column and which of them are on, both from the A/B
 * values. EnableButton switches offers off, sets the looks, then turns the chosen ones on.
 */
#include "Main/services/RVButtonManager.h"

#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Main/services/ABTestManager.h"
#include "Main/services/RVButton.h"

namespace {

int RV7Min() { return A::ABTest() ? A::ABTest()->RV7Min : 0; }

bool SecondLook() {
    const Ref<ABTestManager> ab = A::ABTest();
    return ab && (ab->RV7Min != 0 || ab->RV7Min2 != 0);
}

}  // namespace

void RVButtonManager::OnStart() { ChooseBtnUI(); }

void RVButtonManager::ChooseBtnUI() {
    if (!vlg) vlg = Owner()->Get<engine::VerticalLayoutGroup>();
    const bool second = SecondLook();
    const Ref<engine::Object> column = Owner();
    // Leaves out the last child: in a column of five, children 0 to 3 get a look.
    for (int i = 0; i < column->ChildCount() - 1; ++i) {
        const Ref<engine::Object> offer = column->ChildAt(i);
        if (second && offer->Get<RVButton>()) engine::Log::Info("AAAAAAAAA");
        offer->ChildAt(0)->SetActive(!second);
        offer->ChildAt(1)->SetActive(second);
        if (vlg) vlg->spacing = second ? kSecondLookSpacing : kFirstLookSpacing;
    }
}

void RVButtonManager::DisableButtons() {
    const Ref<engine::Object> column = Owner();
    // Starts at 1, so the first child keeps its state.
    for (int i = 1; i < column->ChildCount(); ++i) column->ChildAt(i)->SetActive(false);
}

void RVButtonManager::EnableButton() {
    DisableButtons();
    ChooseBtnUI();
    std::vector<int> entries;
    // Values 0 and 4 turn on two entries, 1 and 2 one each, and others none. The numbers index
    // RVButtons, which therefore needs at least four entries.
    switch (RV7Min()) {
        case 0:
        case 4: entries = {1, 3}; break;
        case 1: entries = {1}; break;
        case 2: entries = {3}; break;
        default: break;
    }
    for (const int entry : entries) RVButtons.at(static_cast<std::size_t>(entry))->SetActive(true);
}
