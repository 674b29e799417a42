/*
 * Shows the settings panel and flips the saved sound and haptic switches. Each toggle reads the
 * saved value, writes the opposite to the label and the save, and then applies it at once to the
 * main audio source or to `GameController`. Showing and hiding the panel also tells the advert
 * manager whether the start menu is in front.
 */
#include "Main/screens/PlayerSettingsUI.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/services/AdManager.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Sdk/Publisher.h"

namespace {

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

void MuteSoundPlayer(bool muted) {
    const Ref<AudioManager> player = A::GC()->audioManager;
    if (player && player->mainSource) player->mainSource->SetMuted(muted);
}

/// The start menu's cross-promotion makes way for the panel.
void SetOnMenu(bool onMenu) {
    // Once starting is over the flag is left as it is, so using the panel later does not change
    // it.
    if (!A::IsStarting()) return;
    if (const Ref<AdManager> ads = A::GC()->adManager) ads->isOnMenu = onMenu;
}

}  // namespace

void PlayerSettingsUI::OnStart() {
    HidePanel();
    hapticBtn->SetActive(true);
    WriteTexts();
}

void PlayerSettingsUI::HidePanel() {
    SetOnMenu(true);
    panel->SetActive(false);
}

void PlayerSettingsUI::ShowPanel() {
    SetOnMenu(false);
    // The labels are written again before the panel appears, so that it opens with the saved
    // values.
    WriteTexts();
    panel->SetActive(true);
}

void PlayerSettingsUI::ToggleSound() {
    const bool on = !B(Data::IsSoundOn);
    soundBtnTxt->text = "Sound " + OnOff(on);
    Set(Data::IsSoundOn, on);
    // The argument is inverted, as sound on means not muted.
    MuteSoundPlayer(!on);
}

void PlayerSettingsUI::ToggleHaptic() {
    const bool on = !B(Data::IsVibration);
    hapticBtnTxt->text = "Haptic " + OnOff(on);
    Set(Data::IsVibration, on);
    // `GameController` keeps its own flag, which has to follow the saved value.
    GameController::IsVibration = on;
}

void PlayerSettingsUI::OpenPrivacy() {
    // The callback may run after this component has been destroyed, so it holds a `Ref` and tests
    // it before hiding the panel.
    const Ref<PlayerSettingsUI> self = this;
    sdk::Publisher::Current().OpenPrivacyPage([self] {
        if (self) self->HidePanel();
    });
}

void PlayerSettingsUI::WriteTexts() {
    soundBtnTxt->text = "Sound " + OnOff(B(Data::IsSoundOn));
    hapticBtnTxt->text = "Haptic " + OnOff(B(Data::IsVibration));
}
