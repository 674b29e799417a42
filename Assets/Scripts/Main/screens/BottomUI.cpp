/*
 * Eases the drawer towards its open or closed height each frame and derives its scale from how
 * near it is to the open height. `Open` and `ToggleOpen` report to the shared `HUDBottomUI`, whose
 * `isOpen` decides the height, while the drawer's own `isOpen` decides whether it pops.
 */
#include "Main/screens/BottomUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Main/screens/HUDBottomUI.h"
#include "Other/Extentions/ExtensionGameObject.h"

void BottomUI::OnCreate() {
    rectTransform = Owner()->Get<engine::RectTransform>();
    if (rectTransform) rectTransform->SetAnchoredPosition({rectTransform->AnchoredPosition().x, closedHeight});
}

void BottomUI::OnFrame() {
    if (!rectTransform) return;
    // A long frame reaches the target rather than overshooting it.
    const float share = std::clamp(DT() * kFollow, 0.0f, 1.0f);
    engine::Vector2 at = rectTransform->AnchoredPosition();
    const bool raised = HUDBottomUI && HUDBottomUI->isOpen;
    // At 60 frames a second the share is 1/6, so a drawer at 100 heading for 350 rises about 41.7
    // in the first frame.
    at.y += ((raised ? openHeight : closedHeight) - at.y) * share;
    rectTransform->SetAnchoredPosition(at);
    const engine::Vector3 scale = Owner()->LocalScale();
    if (!raised) {
        Owner()->SetLocalScale({1, 1, scale.z});
        return;
    }
    const float distance = std::abs(openHeight - at.y);
    // With `openHeight` 350, a drawer at 100 is 250 away and gives (700 - 250) / 700, about 0.64;
    // at 350 it gives 1.
    animVal = (2 * openHeight - distance) / (2 * openHeight);
    if (isOpen) Owner()->SetLocalScale({animXCurve.Evaluate(animVal), animYCurve.Evaluate(animVal), scale.z});
}

void BottomUI::ToggleOpen() {
    if (!isOpen) return Open();
    isOpen = false;
    if (HUDBottomUI) HUDBottomUI->Close();
}

void BottomUI::Open() {
    // Later siblings are drawn on top, so the last index puts the drawer over the others.
    if (const Ref<engine::Object> parent = Owner()->Parent()) Owner()->SetSiblingIndex(parent->ChildCount() - 1);
    isOpen = true;
    SetOpenBtnActive();
    if (HUDBottomUI) HUDBottomUI->Open(Ref<BottomUI>(this));
}

void BottomUI::Close() {
    isOpen = false;
    SetOpenBtnInactive();
}

void BottomUI::SetOpenBtnActive() { SetMarkers(true); }

void BottomUI::SetOpenBtnInactive() { SetMarkers(false); }

void BottomUI::SetMarkers(bool active) {
    for (const Ref<engine::Button>& button : {openBtn, openBtnSmall}) {
        if (!button) continue;
        Child(button->Owner(), kMarker)->SetActive(active);
    }
}
