/*
 * Builds the settings card inside the screen it is given, not on a canvas of its own, so it can
 * show only while that screen does.
 */
#include "Content/UI/SettingsPanel.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Engine/UI/RectTransform.h"

namespace content {

using namespace engine;

SettingsPanel SettingsPanel::Build(Ref<Object> screen) {
    SettingsPanel panel;
    panel.root = Theme::Fill(screen, "Settings")->Owner();
    Theme::Blocker(panel.root, Palette::kDim);
    const Ref<Object> card = Theme::Card(panel.root, "Card", {820, 760}, "SETTINGS");
    // Pinned by its top right corner to the card's and moved 30 out on both axes, so it overhangs
    // the corner.
    panel.close = Theme::Button(card, "Close", {1, 1}, {30, 30}, {110, 110}, Theme::Tone::Red, "", Glyphs::kClose);
    panel.sound =
        Theme::Button(card, "Sound", {0.5f, 1}, {0, -150}, {600, 140}, Theme::Tone::Blue, "Sound ON", Glyphs::kSound);
    panel.haptic =
        Theme::Button(card, "Haptic", {0.5f, 1}, {0, -330}, {600, 140}, Theme::Tone::Blue, "Haptic ON", Glyphs::kPhone);
    // The rows are 140 tall and start 180 apart; this last one ends 650 down the 760 of the card.
    panel.privacy =
        Theme::Button(card, "Privacy", {0.5f, 1}, {0, -510}, {600, 140}, Theme::Tone::Grey, "Privacy", Glyphs::kShield);
    return panel;
}

}  // namespace content
