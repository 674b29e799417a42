#pragma once

#include "Other/Tools/MB.h"

enum class UIButtonType { Pause, Settings, Replay, Resume, Play, Save, Done, Clear, Next };

/// A screen button whose kind decides what a click does.
class UIButton : public MB {
public:
    UIButtonType type = UIButtonType::Pause;

    /// Bound to the button's click.
    void Click();
};
