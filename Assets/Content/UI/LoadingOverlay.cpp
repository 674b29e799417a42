/*
 * Builds the loading screen: a canvas with a filled background, the word and a glyph above it.
 */
#include "Content/UI/LoadingOverlay.h"

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Engine/UI/RectTransform.h"

namespace content {

using namespace engine;

LoadingOverlay LoadingOverlay::Build(Ref<Object> parent) {
    LoadingOverlay overlay;
    overlay.root = Theme::ScreenCanvas(parent, "Loading", 100);
    Theme::Blocker(overlay.root, Palette::kLoading);
    // Created before the glyph, which is drawn as text too, so that a search for the first text
    // finds the word.
    overlay.text =
        Theme::Label(Theme::Pin(overlay.root, "Text", {0.5f, 0.5f}, {0, -40}, {800, 120})->Owner(), "LOADING...", 96);
    Theme::Icon(Theme::Pin(overlay.root, "Spinner", {0.5f, 0.5f}, {0, 140}, {160, 160})->Owner(), Glyphs::kHome, 130,
                Palette::kCoin);
    return overlay;
}

}  // namespace content
