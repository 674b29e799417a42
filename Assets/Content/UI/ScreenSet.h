#pragma once

#include "Content/UI/HudScreen.h"
#include "Content/UI/LevelCompletedScreen.h"
#include "Content/UI/LoadingOverlay.h"
#include "Content/UI/MenuScreen.h"
#include "Content/UI/PauseScreen.h"
#include "Content/UI/WorldRankScreen.h"

namespace engine {
class SceneBuilder;
}

namespace content {

/// Every screen canvas of the play scene under one top-level object, in the states they start in: the menu and HUD
/// shown, the modal screens and the loading overlay hidden.
struct ScreenSet {
    engine::Ref<engine::Object> root;
    MenuScreen menu;
    HudScreen hud;
    PauseScreen pause;
    LevelCompletedScreen levelCompleted;
    WorldRankScreen worldRank;
    LoadingOverlay loading;

    /// Needs the templates registered.
    static ScreenSet Build(engine::SceneBuilder& scene);
    static ScreenSet Build(engine::Ref<engine::Object> root);
    /// The level-bar markers, the material counter and the world rank's row, without scripts.
    static void RegisterTemplates();
};

}  // namespace content
