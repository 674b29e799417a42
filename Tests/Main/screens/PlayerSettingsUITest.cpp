/*
 * Checks a settings panel whose sound and haptic switches are kept in saved data and mirrored
 * elsewhere. On the first host.Step() the panel closes and its labels take the saved values. A
 * toggle then updates the label, the saved value and the live state together: the mute flag of the
 * audio source or the static vibration flag.
 */
#include "Main/screens/PlayerSettingsUI.h"

#include "Engine/Audio/AudioSource.h"
#include "Main/services/AudioManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

class PlayerSettingsUITest : public ScreensTest {
protected:
    PlayerSettingsUITest() {
        const Ref<Object> root = NewObject("Settings");
        settings = root->Add<PlayerSettingsUI>();
        settings->panel = root->AddChild("Panel");
        settings->hapticBtn = root->AddChild("Haptic");
        // Hidden here so that the first test can tell that starting the settings turns it on.
        settings->hapticBtn->SetActive(false);
        settings->soundBtnTxt = NewText("Sound", settings->panel);
        settings->hapticBtnTxt = NewText("HapticText", settings->panel);
    }

    Ref<PlayerSettingsUI> settings;
};

TEST_F(PlayerSettingsUITest, ThePanelStartsClosedWithTheSavedSwitches) {
    // Saved before the first step because the labels are filled at start. Sound is left at its
    // default, which reads as ON.
    Set(Data::IsVibration, false);
    host.Step();
    EXPECT_FALSE(settings->panel->IsActiveSelf());
    EXPECT_TRUE(settings->hapticBtn->IsActiveSelf());
    EXPECT_EQ(settings->soundBtnTxt->text, "Sound ON");
    EXPECT_EQ(settings->hapticBtnTxt->text, "Haptic OFF");
    settings->ShowPanel();
    EXPECT_TRUE(settings->panel->IsActiveSelf());
    settings->HidePanel();
    EXPECT_FALSE(settings->panel->IsActiveSelf());
}

TEST_F(PlayerSettingsUITest, TheSoundSwitchSavesAndMutesTheSoundPlayer) {
    const Ref<Object> player = NewObject("Audio");
    const Ref<AudioManager> audio = player->Add<AudioManager>();
    // The source is assigned before the step, so the audio manager has it when it starts and the
    // toggle has something to mute.
    audio->mainSource = player->Add<AudioSource>();
    host.Step();
    settings->ToggleSound();
    EXPECT_EQ(settings->soundBtnTxt->text, "Sound OFF");
    EXPECT_FALSE(B(Data::IsSoundOn));
    EXPECT_TRUE(audio->mainSource->IsMuted());
    // The second toggle must bring back all three: the label, the saved value and the unmuted
    // source.
    settings->ToggleSound();
    EXPECT_EQ(settings->soundBtnTxt->text, "Sound ON");
    EXPECT_TRUE(B(Data::IsSoundOn));
    EXPECT_FALSE(audio->mainSource->IsMuted());
}

TEST_F(PlayerSettingsUITest, TheHapticSwitchSavesAndSetsTheMirror) {
    host.Step();
    // Set by hand to a known value, so the false read after the toggle can come only from
    // ToggleHaptic.
    GameController::IsVibration = true;
    settings->ToggleHaptic();
    EXPECT_EQ(settings->hapticBtnTxt->text, "Haptic OFF");
    EXPECT_FALSE(B(Data::IsVibration));
    EXPECT_FALSE(GameController::IsVibration);
    settings->ToggleHaptic();
    EXPECT_TRUE(B(Data::IsVibration));
    EXPECT_TRUE(GameController::IsVibration);
}

}  // namespace
}  // namespace tests
