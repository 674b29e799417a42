#pragma once

#include "Content/UI/Theme.h"

namespace content {

/// The pause card over a dimmed, untappable game.
struct PauseScreen {
    engine::Ref<engine::Object> root;
    Theme::ButtonParts resume;
    Theme::ButtonParts replay;

    static PauseScreen Build(engine::Ref<engine::Object> parent);
};

}  // namespace content
