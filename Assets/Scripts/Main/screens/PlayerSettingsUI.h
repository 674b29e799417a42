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

    void ShowPanel();
    void HidePanel();
    void ToggleSound();
    void ToggleHaptic();
    void OpenPrivacy();
};
