#pragma once

#include "Content/UI/HudScreen.h"
#include "Content/UI/LevelCompletedScreen.h"
#include "Content/UI/LoadingOverlay.h"
#include "Content/UI/MenuScreen.h"
#include "Content/UI/PauseScreen.h"
#include "Content/UI/TutorialScreen.h"
#include "Content/UI/WorldRankScreen.h"

namespace engine {
class SceneBuilder;
}

namespace content {

/// Every screen canvas of the play scene under one top-level object, in the states they start in: the menu and HUD
/// shown; the modal screens, the loading overlay and the first level's help hidden; the frame counter shown in
/// development builds only.
struct ScreenSet {
    engine::Ref<engine::Object> root;
    MenuScreen menu;
    HudScreen hud;
    PauseScreen pause;
    LevelCompletedScreen levelCompleted;
    WorldRankScreen worldRank;
    LoadingOverlay loading;
    TutorialScreen tutorial;
    /// Frames a second, at the top left edge, on its own canvas; switched off but in development builds.
    engine::Ref<engine::Text> frameCounter;

    /// Needs the templates registered.
    static ScreenSet Build(engine::SceneBuilder& scene);
    static ScreenSet Build(engine::Ref<engine::Object> root);
    /// The level-bar markers, the material counter and the world rank's row, without scripts.
    static void RegisterTemplates();
};

}  // namespace content
