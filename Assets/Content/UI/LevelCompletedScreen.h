#pragma once

#include <array>

#include "Content/UI/Theme.h"

namespace content {

/// The end of a plot: the title, the coming landmark's progress, the winnings, the multiplier bar and the video offer
/// that multiplies them, a quiet no-thanks, and the next button with the final sum that replace the offer.
struct LevelCompletedScreen {
    /// Children of the multiplier bar: its coloured zones, its labels (x5, right x4 to x2, left x4 to x2) and the
    /// pointer, whose anchored x runs from -kSwing to kSwing.
    static constexpr int kZones = 0;
    static constexpr int kLabels = 1;
    static constexpr int kPointer = 2;
    static constexpr float kSwing = 255;
    static constexpr int kLandmarks = 4;

    engine::Ref<engine::Object> root;
    /// An empty rectangle over the upper half of the screen, drawn behind the title and the offer, where the
    /// celebration's effects play.
    engine::Ref<engine::RectTransform> confetti;
    engine::Ref<engine::Text> level;
    /// The parent of the offer's buttons, for the level-end widget.
    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Object> landmarks;
    engine::Ref<engine::Text> money;
    engine::Ref<engine::Object> multiplier;
    engine::Ref<engine::Text> multiplierMoney;
    engine::Ref<engine::RectTransform> pointer;
    Theme::ButtonParts video;
    Theme::ButtonParts noThanks;
    Theme::ButtonParts next;
    engine::Ref<engine::Object> result;
    engine::Ref<engine::Text> resultMoney;
    engine::Ref<engine::Object> hammerLine;

    static LevelCompletedScreen Build(engine::Ref<engine::Object> parent);
};

}  // namespace content
