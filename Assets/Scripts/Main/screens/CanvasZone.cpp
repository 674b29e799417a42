/*
 * Shows a small canvas while an object tagged "Player" is inside the trigger, and fills it with
 * upgrade levels and prices. The trigger handlers only show, scale and hide the canvas; the text
 * changes only when `refreshcanvas` is called. That method reads the saved counters and the game
 * settings, writes ordinary labels first and then lets the maximum state overwrite a price.
 */
#include "Main/screens/CanvasZone.h"

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameSettings.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Tools/ExtensionTypeCast.h"

namespace {

void SetText(const Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

/// The price's line reads "Max", and `button` or, without one, the button that holds the line can no longer be
/// pressed.
void ShowMax(const Ref<engine::Text>& price, Ref<engine::Button> button) {
    // Without a price text the button is left as it is too, since the lookup below starts from
    // that text's object.
    if (!price) return;
    price->text = "Max";
    if (!button) button = price->Owner()->GetInParents<engine::Button>(engine::Search::All);
    if (button) button->interactable = false;
}

}  // namespace

// Starts hidden, so the canvas stays out of sight until a player enters.
void CanvasZone::OnStart() {
    if (MyCanvas) MyCanvas->SetActive(false);
}

void CanvasZone::OnTriggerEnter(Ref<engine::Collider> other) {
    if (!MyCanvas || !other->Owner()->HasTag("Player")) return;
    MyCanvas->SetActive(true);
    MyCanvas->SetLocalScale({kShownScale, kShownScale, 1});
}

void CanvasZone::OnTriggerExit(Ref<engine::Collider> other) {
    if (!MyCanvas || !other->Owner()->HasTag("Player")) return;
    MyCanvas->SetLocalScale({kHiddenScale, kHiddenScale, 1});
    MyCanvas->SetActive(false);
}

void CanvasZone::refreshcanvas() {
    const Ref<GameSettings> s = A::GS();
    int capacity = 0;
    bool levelAtMax = false, capAtMax = false;
    if (K) {
        // Folds two counters into one running level, five speed steps to each machine level:
        // machine level 2 with speed 3 gives 3 + 10 - 5 = 8, shown as "Level:9". The price grows
        // with this combined number.
        level = I(Data::MachineSpeed) + 5 * I(Data::MachineLevel) - 5;
        capacity = s->MACHINE_InitialCapacity + I(Data::MachineCap) * s->MACHINE_CapacityIncreaseAmount;
        CapPriceInt = GameSettings::GrownPrice(s->MACHINE_CapacityInitialPrice,
                                               s->MACHINE_CapacityPrice_MultiplierPerLevel, I(Data::MachineCap));
        LvlPriceInt =
            GameSettings::GrownPrice(s->MACHINE_SpeedInitialPrice, s->MACHINE_SpeedPrice_MultiplierPerLevel, level);
        levelAtMax = I(Data::MachineLevel) == 3 && I(Data::MachineSpeed) == 4;
        capAtMax = I(Data::MachineCap) == 150;
    } else {
        level = I(Data::PlayerSpeedLvl);
        capacity = s->PLAYER_InitialCapacity + I(Data::PlayerCap) * s->PLAYER_CapacityIncreaseAmount;
        CapPriceInt = GameSettings::GrownPrice(s->PLAYER_CapacityInitialPrice,
                                               s->PLAYER_CapacityPrice_MultiplierPerLevel, I(Data::PlayerCap));
        LvlPriceInt =
            GameSettings::GrownPrice(s->PLAYER_SpeedInitialPrice, s->PLAYER_SpeedPrice_MultiplierPerLevel, level);
        levelAtMax = I(Data::PlayerSpeedLvl) == 10;
        capAtMax = I(Data::PlayerCap) == 40;
    }
    SetText(CapText, "Cap:" + std::to_string(capacity));
    SetText(LvlText, "Level:" + std::to_string(level + 1));
    SetText(CapPrice, "$" + std::to_string(CapPriceInt));
    SetText(LvlPrice, "$" + std::to_string(LvlPriceInt));
    // Must follow the price lines above, which would otherwise replace "Max" with a number.
    // Machine mode passes no button, so `ShowMax` looks for one among the parents of the price
    // text.
    if (levelAtMax) ShowMax(LvlPrice, K ? Ref<engine::Button>() : LvlButton);
    if (capAtMax) ShowMax(CapPrice, K ? Ref<engine::Button>() : CapButton);
}
