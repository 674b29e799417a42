#pragma once

#include "Other/Tools/MB.h"

namespace engine {
class Text;
}

enum class StageState { None, Selected, Done };

/// A marker of the level bar.
class Stage : public MB {
public:
    /// Written by the level bar.
    Ref<engine::Text> levelTxt;
    StageState state = StageState::None;

    /// Plays the animator state "Stage" + the state's name, unless the state is unchanged.
    void SetState(StageState state);
};
