#pragma once

#include <string>

#include "../PlotFixture.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Main/game/GameController.h"
#include "Main/services/ABTestManager.h"

namespace tests {

/// A runtime whose process-wide game state starts from scratch, with small widget builders.
class ScreensTest : public GameStateTest {
protected:
    ScreensTest() {
        // The screens reach the game controller, whose start lays out a whole plot; these scenes have none, so the
        // controller is there without starting.
        engine::NewObject("GameController")->Add<GameController>()->SetEnabled(false);
    }

    /// A/B values as the boot scene would have read them.
    Ref<ABTestManager> AbValues(int newMeta) {
        const Ref<ABTestManager> record = engine::NewObject("ABTestManager")->Add<ABTestManager>();
        record->NewMeta = newMeta;
        return record;
    }

    static Ref<engine::Text> NewText(std::string name, Ref<engine::Object> parent = {}) {
        const Ref<engine::Object> object =
            parent ? parent->AddChild(std::move(name)) : engine::NewObject(std::move(name));
        return object->Add<engine::Text>();
    }
};

}  // namespace tests
