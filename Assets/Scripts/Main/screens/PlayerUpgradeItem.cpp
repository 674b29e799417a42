/*
 * Paints one upgrade row from the values its caller passes in, and decides whether the buy button
 * sells for coins, offers a video or stands idle. `UpdateBtn` takes the first case that holds:
 * maximum, enough coins, video used, video offer. Between refreshes `OnFrame` keeps the marker in
 * step with the button, whatever last changed it.
 */
#include "Main/screens/PlayerUpgradeItem.h"

#include <cctype>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Main/services/RVButton.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

void SetText(const Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

void PlayerUpgradeItem::OnFrame() {
    if (button) Child(button->Owner(), kMarker)->SetActive(button->interactable);
}

void PlayerUpgradeItem::UpdateBtn(const std::string& title, RVButtonType rvButtonType, int lvl, int price, bool isMax) {
    rvButton = button->Owner()->Get<RVButton>();
    SetText(titleTxt, Upper(title));
    SetText(levelTxt, "Level " + std::to_string(lvl));
    reachedMax = isMax;
    // Puts the normal picture back first, since an earlier video offer may have left `rvSprite` in
    // its place.
    if (itemIcon) itemIcon->sprite = sprite;
    if (rvButton) rvButton->type = rvButtonType;

    // The video offer follows the availability of a video only while it is what the row sells; in every other case
    // its component is off, so a change of availability leaves the row as it is.
    const auto videoOffer = [this](bool offered) {
        if (rvButton) rvButton->SetEnabled(offered);
    };
    if (reachedMax) {
        SetText(priceTxt, "MAX");
        SetText(levelTxt, "MAX");
        Child(button->Owner(), kMarker)->SetActive(false);
        button->interactable = false;
        videoOffer(false);
        return;
    }
    // At a price of 100, a player with 100 coins gets a pressable "$100"; one with 99 falls
    // through to the two video cases.
    if (I(Data::Coin) >= price) {
        videoOffer(false);
        SetText(priceTxt, "$" + std::to_string(price));
        button->interactable = true;
        return;
    }
    if (usedRV) {
        videoOffer(false);
        SetText(priceTxt, "$" + std::to_string(price));
        button->interactable = false;
        return;
    }
    SetText(priceTxt, "Free");
    if (itemIcon) itemIcon->sprite = rvSprite;
    // A component that is already on is refreshed directly; one that was off is only switched on.
    // This case leaves `interactable` unset, unlike the other three.
    if (rvButton && rvButton->IsEnabled()) rvButton->Refresh();
    videoOffer(true);
}
