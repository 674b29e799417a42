/*
 * Builds the pause card on a screen canvas of its own and returns its root and two buttons,
 * without attaching any tap handler.
 */
#include "Content/UI/PauseScreen.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"

namespace content {

using namespace engine;

PauseScreen PauseScreen::Build(Ref<Object> parent) {
    PauseScreen pause;
    pause.root = Theme::ScreenCanvas(parent, "Pause", 30);
    Theme::Blocker(pause.root, Palette::kDim);
    const Ref<Object> card = Theme::Card(pause.root, "Card", {780, 560}, "PAUSED");
    pause.resume =
        Theme::Button(card, "Resume", {0.5f, 1}, {0, -160}, {580, 150}, Theme::Tone::Green, "RESUME", Glyphs::kPlay);
    // Resume spans 160 to 310 below the card's top and this one 350 to 500, which leaves 40
    // between them.
    pause.replay =
        Theme::Button(card, "Replay", {0.5f, 1}, {0, -350}, {580, 150}, Theme::Tone::Orange, "REPLAY", Glyphs::kReplay);
    return pause;
}

}  // namespace content
