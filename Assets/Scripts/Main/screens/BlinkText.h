#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Text;
}

/// Fades the UI text of its object out and in, over and over: opaque to clear in `duration` seconds and back.
class BlinkText : public MB {
public:
    /// Seconds of one fade.
    float duration = 1;
    /// Found on the own object when it starts; without one nothing fades.
    Ref<engine::Text> text;
    bool isAlphaDown = true;
    /// Seconds into the fade; the frame that leaves 0..`duration` turns the fade round without clamping, so the
    /// alpha of that one frame lies just outside 0..1.
    float t = 0;

    void OnStart() override;
    void OnFrame() override;
};
