/*
 * Sells the player's speed and capacity levels and keeps both rows in line with the saved data. A
 * click either spends coins and raises the saved level, or passes the click on to the row's video
 * button; the reward methods then raise the level without payment. Prices, carried amount and
 * maximum are worked out from the saved levels each time, so each change of a level ends in
 * `RefreshRows`.
 */
#include "Main/screens/PlayerUpgradeUI.h"

#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Main/game/GameSettings.h"
#include "Main/game/Player.h"
#include "Main/screens/PlayerUpgradeItem.h"
#include "Main/services/RVButton.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

// The comparison is strict, so saved level 9 still sells: that purchase stores 10, and only then
// does the row read "MAX".
bool SpeedAtMax() { return I(Data::PlayerSpeedLvl) > PlayerUpgradeUI::kMaxSpeedLevel; }
bool CapAtMax() { return I(Data::PlayerCap) > PlayerUpgradeUI::kMaxCapLevel; }

}  // namespace

int PlayerUpgradeUI::SpeedPrice() {
    const Ref<GameSettings> settings = A::GS();
    return GameSettings::GrownPrice(settings->PLAYER_SpeedInitialPrice, settings->PLAYER_SpeedPrice_MultiplierPerLevel,
                                    I(Data::PlayerSpeedLvl));
}

int PlayerUpgradeUI::CapacityPrice() {
    const Ref<GameSettings> settings = A::GS();
    return GameSettings::GrownPrice(settings->PLAYER_CapacityInitialPrice,
                                    settings->PLAYER_CapacityPrice_MultiplierPerLevel, I(Data::PlayerCap));
}

int PlayerUpgradeUI::CarriedCapacity() {
    const Ref<GameSettings> settings = A::GS();
    // With an initial capacity of 10 and an increase of 5, saved level 3 gives 10 + 3 * 5 = 25.
    return settings->PLAYER_InitialCapacity + I(Data::PlayerCap) * settings->PLAYER_CapacityIncreaseAmount;
}

void PlayerUpgradeUI::OnStart() {
    // Cleared first so that one click runs one handler, with nothing left over from an earlier
    // binding.
    speedItem->button->onClick.Clear();
    capItem->button->onClick.Clear();
    speedItem->button->onClick.Add(this, &PlayerUpgradeUI::PlayerSpeedUpgrade);
    capItem->button->onClick.Add(this, &PlayerUpgradeUI::PlayerCapUpgrade);
    Open();
}

void PlayerUpgradeUI::Init() {
    // An offer is open only while its stored counter equals the level. At level 3 with counter 3
    // it is open; the reward stores 4, which closes it for the rest of level 3 and matches again
    // at level 4.
    speedItem->usedRV = I(Data::Level) != I(Data::PlayerSpeedRVLevel);
    capItem->usedRV = I(Data::Level) != I(Data::PlayerCapRVLevel);
    RefreshRows();
    if (openBtn) openBtn->Owner()->SetActive(false);
    if (openBtnSmall) openBtnSmall->Owner()->SetActive(true);
}

void PlayerUpgradeUI::RefreshRows() {
    // Speed shows the saved level plus one, while capacity passes the amount carried as its
    // number. Both rows are redrawn together because a purchase in one changes the coins the other
    // is judged by.
    speedItem->UpdateBtn("Speed", RVButtonType::SpeedUpgrade, I(Data::PlayerSpeedLvl) + 1, SpeedPrice(), SpeedAtMax());
    capItem->UpdateBtn("Capacity", RVButtonType::CapacityUpgrade, CarriedCapacity(), CapacityPrice(), CapAtMax());
}

void PlayerUpgradeUI::PlayerSpeedUpgrade() {
    // The row reads "MAX" from here on; a click that reached it anyway buys nothing.
    if (SpeedAtMax()) return;
    engine::Log::Info("Upgrade Player Speed");
    const int price = SpeedPrice();
    if (I(Data::Coin) < price) {
        if (!speedItem->usedRV && speedItem->rvButton) speedItem->rvButton->Click();
        return;
    }
    // The price was read before the level rises, because `SpeedPrice` depends on the saved level
    // and would already give the next step's price.
    A::Player()->SpendMoney(price);
    Set(Data::PlayerSpeedLvl, I(Data::PlayerSpeedLvl) + 1);
    RefreshRows();
}

void PlayerUpgradeUI::PlayerCapUpgrade() {
    cap = I(Data::PlayerCap);
    if (cap > kMaxCapLevel) return;
    engine::Log::Info("Upgrade Player Capacity");
    const int price = CapacityPrice();
    if (I(Data::Coin) < price) {
        if (!capItem->usedRV && capItem->rvButton) capItem->rvButton->Click();
        return;
    }
    A::Player()->SpendMoney(price);
    Set(Data::PlayerCap, cap + 1);
    RefreshRows();
}

void PlayerUpgradeUI::PlayerSpeedUpgradeReward() {
    Set(Data::PlayerSpeedLvl, I(Data::PlayerSpeedLvl) + 1);
    Set(Data::PlayerSpeedRVLevel, I(Data::PlayerSpeedRVLevel) + 1);
    // Set before the refresh, which reads it to choose between the price and another free offer.
    speedItem->usedRV = true;
    RefreshRows();
}

void PlayerUpgradeUI::PlayerCapUpgradeReward() {
    Set(Data::PlayerCap, I(Data::PlayerCap) + 1);
    Set(Data::PlayerCapRVLevel, I(Data::PlayerCapRVLevel) + 1);
    capItem->usedRV = true;
    RefreshRows();
}
