#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Text;
}

/// The HUD timer text.
class HudTime : public MB {
public:
    Ref<engine::Text> txt;

    /// Seconds, shown as "mm:ss".
    void Data(float data);
};
