/*
 * Lays out the drawers and the banner strip at start, then arbitrates between the drawers. `Open`
 * sets the flag that makes `OnFrame` test presses; a press outside the drawers ends in `Close`,
 * which clears the flag and so stops the testing.
 */
#include "Main/screens/HUDBottomUI.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Main/screens/BottomUI.h"

void HUDBottomUI::OnStart() {
    if (bannerAdPlaceholder) {
        bannerAdPlaceholder->SetSizeDelta({bannerAdPlaceholder->SizeDelta().x, kBannerHeight});
        // With a centred pivot, half of 150 puts the rectangle's lower edge on its anchor.
        bannerAdPlaceholder->SetAnchoredPosition({bannerAdPlaceholder->AnchoredPosition().x, kBannerHeight / 2});
    }
    for (const Ref<BottomUI>& drawer : {upgradeUI, costumeShopUI, hatShopUI}) {
        if (!drawer) continue;
        drawer->closedHeight = kClosedHeight;
        drawer->openHeight = kOpenHeight;
    }
    if (costumeShopUI) costumeShopUI->Owner()->SetActive(true);
    if (hatShopUI) hatShopUI->Owner()->SetActive(true);
}

void HUDBottomUI::OnFrame() {
    if (isOpen) CheckInteraction();
}

void HUDBottomUI::Open(Ref<BottomUI> ui) {
    isOpen = true;
    const Ref<BottomUI> drawers[] = {upgradeUI, costumeShopUI, hatShopUI};
    // `isOpen` is already set here, so even a foreign drawer turns on the press test.
    if (std::ranges::find(drawers, ui) == std::end(drawers)) return;
    for (const Ref<BottomUI>& drawer : drawers)
        if (drawer && drawer != ui) drawer->Close();
}

void HUDBottomUI::Close() {
    isOpen = false;
    for (const Ref<BottomUI>& drawer : {upgradeUI, costumeShopUI, hatShopUI}) {
        if (!drawer) continue;
        drawer->isOpen = false;
        drawer->SetOpenBtnActive();
    }
}

void HUDBottomUI::CheckInteraction() {
    if (!IsDown() || !engine::CanvasSystem::Exists()) return;
    const engine::Vector3 pointer = MP();
    engine::CanvasSystem& canvases = engine::CanvasSystem::Current();
    for (const Ref<BottomUI>& drawer : {upgradeUI, costumeShopUI, hatShopUI}) {
        // An inactive drawer cannot count as hit, so it does not keep the others open.
        if (drawer && drawer->Owner()->IsActive() && canvases.Raycast({pointer.x, pointer.y}, &*drawer->Owner())) {
            engine::Log::Info("Hitting");
            return;
        }
    }
    Close();
}
