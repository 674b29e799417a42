#pragma once

#include "Content/UI/Theme.h"

namespace content {

/// The settings card over the menu: sound and haptics switches, the privacy page and a close button. Its root covers
/// the picture, so taps stop at it while it shows.
struct SettingsPanel {
    engine::Ref<engine::Object> root;
    Theme::ButtonParts close;
    Theme::ButtonParts sound;
    Theme::ButtonParts haptic;
    Theme::ButtonParts privacy;

    static SettingsPanel Build(engine::Ref<engine::Object> screen);
};

}  // namespace content
