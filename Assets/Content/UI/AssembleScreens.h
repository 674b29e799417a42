#pragma once

#include "Content/UI/ScreenSet.h"

class AdManager;
class GameSettings;
class PlayerUpgradeUI;

namespace engine {
class SceneBuilder;
}

namespace content {

/// Puts the screens' scripts on a built screen set and binds its buttons to them: the screen controller on the set's
/// root, the HUD widgets, the level bar, the level-completed screen with its multiplier and level-end widget, the
/// settings panel and the loading overlay.
void AssembleScreens(ScreenSet& screens);
/// The drawers' controller on the drawers' root, and each drawer's script on its panel, opened by its buttons: the
/// player upgrades, and the costume and hat shops (filled by `AddSkinShop`). Answers the player upgrade drawer.
engine::Ref<PlayerUpgradeUI> AssembleDrawers(const Drawers& drawers);
/// The play scene's canvases, built and assembled. Call `RegisterAssembledTemplates` (AssembleMaterialCounters.h)
/// once before.
ScreenSet AddScreens(engine::SceneBuilder& scene);
/// The advert manager, with the publisher's cross-promotion tile on the start menu.
engine::Ref<AdManager> AddAdverts(engine::SceneBuilder& scene, const ScreenSet& screens);
/// The debug data panel under `parent`, carrying the economy constants and bound to its buttons.
engine::Ref<GameSettings> AddDataPanel(engine::Ref<engine::Object> parent);

}  // namespace content
