#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Text;
}

/// The settings panel: sound and haptics switches. Its operations are bound to the panel's buttons.
class PlayerSettingsUI : public MB {
public:
    Ref<engine::Object> panel;
    Ref<engine::Object> hapticBtn;
    Ref<engine::Text> soundBtnTxt;
    Ref<engine::Text> hapticBtnTxt;

    /// Hides the panel and writes both switch texts from the saved values.
    void OnStart() override;

    void ShowPanel();
    void HidePanel();
    /// Saves the switch and mutes or unmutes the sound player's source, when one has registered.
    void ToggleSound();
    void ToggleHaptic();
    /// The publisher's privacy page; the panel closes once the page reports that it has gone.
    void OpenPrivacy();

private:
    void WriteTexts();
};
