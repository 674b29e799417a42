#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"
#include "Other/Tools/A.h"

/// The colours of interactive and inactive controls: each frame, the image at child path (i, 2) takes the colour
/// that says whether the button on child i (0 or 1) takes taps.
class MainCanvas : public engine::Component {
public:
    static constexpr int kButtons = 2;
    static constexpr int kButtonImage = 2;

    engine::Color interActive;
    engine::Color nonInteractive;

    void OnFrame() override;
};
