/*
 * Redraws one upgrade row from the values given and from the saved coins. Nothing here watches the
 * coins, so `UpdateBtn` has to be called again once they change.
 */
#include "Main/screens/MachineUpgradeItem.h"

#include <cctype>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

void MachineUpgradeItem::UpdateBtn(const std::string& title, int lvl, int price, bool isMax) {
    std::string upper = title;
    // `std::toupper` is undefined for negative values other than EOF, which a plain `char` may
    // hold, hence the cast to `unsigned char`.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (titleTxt) titleTxt->text = upper;
    if (levelTxt) levelTxt->text = "Level " + std::to_string(lvl);
    reachedMax = isMax;
    if (itemIcon) itemIcon->sprite = sprite;
    // A price equal to the coins can still be paid; at the maximum the price no longer matters.
    const bool buyable = !isMax && I(Data::Coin) >= price;
    if (priceTxt) priceTxt->text = isMax ? std::string("MAX") : "$" + std::to_string(price);
    if (const Ref<engine::Image> image = button->Owner()->Get<engine::Image>()) image->SetEnabled(buyable);
    // Unlike the texts and the icon, the button and its cover child must be present.
    Child(button->Owner(), kCover)->SetActive(!buyable);
    button->interactable = buyable;
}
