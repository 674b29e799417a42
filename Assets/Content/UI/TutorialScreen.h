#pragma once

#include <vector>

#include "Content/UI/Theme.h"

namespace content {

/// The first level's help, over the HUD: the pointer that stands over the world, and the hint that shows how to
/// move, a hand running round a loop over a blinking line.
struct TutorialScreen {
    /// Children of the pointer: the captions of steps 0 and 1, a glow under the arrow, and the arrow, whose holder's
    /// child is the image that bobs.
    static constexpr int kCaptions = 2;
    static constexpr int kGlow = 2;
    /// Canvas units a second, and between the points of the hand's loop.
    static constexpr float kHandSpeed = 260;
    static constexpr float kHandSpacing = 10;
    /// Seconds of one fade of the hint's line.
    static constexpr float kBlink = 0.8f;

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> pointer;
    engine::Ref<engine::Object> hint;
    engine::Ref<engine::Object> hand;
    engine::Ref<engine::Text> hintText;

    /// The hand's loop, in the hint's own space.
    static std::vector<engine::Vector3> HandLoop();
    static TutorialScreen Build(engine::Ref<engine::Object> parent);
};

}  // namespace content
