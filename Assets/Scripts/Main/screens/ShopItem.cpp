/*
 * Shows one skin in the shop and handles its click. `Refresh` derives the look from the skin's
 * data and the saved selection; a click then selects, asks for a video or buys, depending on the
 * same state. Buying runs on into selecting, and `SkinManager` stores both results. `OnFrame`
 * keeps the button's availability current for skins that are still locked, by coins or by video.
 */
#include "Main/screens/ShopItem.h"

#include <string>

#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/game/Player.h"
#include "Main/screens/SkinManager.h"
#include "Main/services/AdManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Sdk/Adverts.h"

void ShopItem::Init(std::shared_ptr<SkinData> data, SkinType type) {
    skinData = std::move(data);
    itemImg->sprite = skinData->sprite;
    // Set before `Refresh`, which uses it to choose the picture's width and the saved selection to
    // compare with.
    this->type = type;
    Refresh();
    btn->onClick.Clear();
    btn->onClick.Add(Ref<ShopItem>(this), &ShopItem::ClickItem);
}

void ShopItem::Refresh() {
    isSelected = false;
    isPurchasableByRV = false;
    isUnlocked = skinData->isUnlocked;
    const Ref<engine::RectTransform> picture = itemImg->Owner()->Get<engine::RectTransform>();
    picture->SetSize(engine::RectTransform::Axis::Horizontal,
                     type == SkinType::Hat ? kHatPictureWidth : kCostumePictureWidth);
    const int selected = I(type == SkinType::Hat ? Data::SelectedHatSkin : Data::SelectedCostumeSkin);
    // Selection outranks the other states, and the early return keeps the selected border from
    // being overwritten by the default one below.
    if (skinData->id == selected) {
        SetAsSelected();
        return;
    }
    if (isUnlocked) {
        SetAsUnlocked();
    } else {
        SetAsPurchasable();
        // Drawn over the price look just set: `Show` switches every label, so the video label
        // replaces the price.
        if (skinData->isPurchasableByRV) SetAsPurchasableByRV();
    }
    borderImg->color = defaultBrdrCol;
}

void ShopItem::SetAsSelected() {
    isSelected = true;
    borderImg->color = selectedBrdrCol;
    Show(kSelectedBg, kSelectedLabel);
}

void ShopItem::SetAsUnlocked() {
    isUnlocked = true;
    Show(kUnlockedBg, kNameLabel);
    Child<engine::Text>(btn->Owner(), kNameText)->text = skinData->name;
}

void ShopItem::SetAsPurchasable() {
    isUnlocked = false;
    Show(kLockedBg, kPriceLabel);
    Child<engine::Text>(btn->Owner(), kPriceText)->text = std::to_string(skinData->price);
}

void ShopItem::SetAsPurchasableByRV() {
    isPurchasableByRV = true;
    isUnlocked = false;
    Show(kLockedBg, kVideoLabel);
}

void ShopItem::ClickItem() {
    // Tests the item's own flag, which `SetAsUnlocked` raises, so a skin bought a moment ago is
    // selected by the next click and not paid for twice.
    if (isUnlocked)
        Select();
    else if (skinData->isPurchasableByRV)
        PurchaseByRV();
    else
        Purchase();
}

void ShopItem::Select() {
    SetAsSelected();
    SkinManager::Instance()->SaveSelectedSkin(type, skinData->id);
}

void ShopItem::Purchase() {
    // A price equal to the coins is enough; with fewer coins the click changes nothing.
    if (I(Data::Coin) < skinData->price) return;
    A::Player()->SpendMoney(skinData->price);
    // Raises `isUnlocked` and writes the name before `Select` lays the selected look over it.
    SetAsUnlocked();
    SkinManager::Instance()->SaveUnlockedSkin(type, skinData->id);
    Select();
}

void ShopItem::PurchaseByRV() {
    // Nothing is unlocked here: the ad manager receives the skin's id, its type and this item.
    // Without an ad manager the click has no effect.
    if (const Ref<AdManager> ads = A::GC()->adManager) ads->RVShopSkin(skinData->id, type, Ref<ShopItem>(this));
}

void ShopItem::OnFrame() {
    // There is no skin to judge before `Init`.
    if (!skinData) return;
    if (!skinData->isPurchasableByRV) {
        // An unlocked coin skin keeps the button state and bottom colour it had, so spending coins
        // later cannot disable it.
        if (isUnlocked) return;
        btn->interactable = I(Data::Coin) >= skinData->price;
    } else if (isUnlocked) {
        btn->interactable = true;
    } else {
        // The advert service is asked only once per interval, and the button keeps the last answer
        // in between. `Exists` is tested before `Current` is used.
        rvAvailabilityCheckTimer += engine::Time::Delta();
        if (rvAvailabilityCheckTimer > kVideoCheckInterval) {
            rvAvailabilityCheckTimer = 0;
            btn->interactable = sdk::Adverts::Exists() && sdk::Adverts::Current().IsRewardedVideoAvailable();
        }
    }
    bottomImg->color = btn->interactable ? bottomEnabledBgCol : bottomDisabledBgCol;
}

void ShopItem::Show(std::span<const int> background, std::span<const int> label) {
    const Ref<engine::Object> root = btn->Owner();
    // Goes through all three backgrounds, and below through all four labels, so that one of each
    // stays on whatever was shown before. The paths are compared by content, as a span has no
    // equality operator of its own.
    for (std::span<const int> path :
         {std::span<const int>(kUnlockedBg), std::span<const int>(kLockedBg), std::span<const int>(kSelectedBg)})
        Active(Child(root, path), std::ranges::equal(path, background));
    for (std::span<const int> path : {std::span<const int>(kNameLabel), std::span<const int>(kPriceLabel),
                                      std::span<const int>(kSelectedLabel), std::span<const int>(kVideoLabel)})
        Active(Child(root, path), std::ranges::equal(path, label));
}
