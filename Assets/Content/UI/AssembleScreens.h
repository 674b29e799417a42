#pragma once

namespace engine {
class SceneBuilder;
}

namespace content {

struct ScreenSet;

/// Puts the screens' scripts on a built screen set and binds its buttons to them: the screen controller on the set's
/// root, the HUD widgets, the level bar, the level-completed screen with its multiplier and level-end widget, the
/// settings panel and the loading overlay.
void AssembleScreens(ScreenSet& screens);
/// The play scene's canvases, built and assembled. Call `RegisterAssembledTemplates` (AssembleMaterialCounters.h)
/// once before.
void AddScreens(engine::SceneBuilder& scene);

}  // namespace content
