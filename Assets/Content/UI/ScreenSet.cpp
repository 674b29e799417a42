/*
 * Assembles the screens by calling the builder of each under one shared root, then switches off
 * those that must not show at the start. The scene overload only adds the root object and passes
 * it on.
 */
#include "Content/UI/ScreenSet.h"

#include "Content/UI/MaterialCounterRow.h"
#include "Engine/Scene/Scene.h"

namespace content {

using namespace engine;

ScreenSet ScreenSet::Build(SceneBuilder& scene) { return Build(scene.Add("Screens")); }

ScreenSet ScreenSet::Build(Ref<Object> root) {
    ScreenSet set;
    set.root = root;
    // Sibling order is only for reading the tree; canvases draw by their sort order.
    set.hud = HudScreen::Build(root);
    set.menu = MenuScreen::Build(root);
    set.pause = PauseScreen::Build(root);
    set.levelCompleted = LevelCompletedScreen::Build(root);
    set.worldRank = WorldRankScreen::Build(root);
    set.loading = LoadingOverlay::Build(root);
    set.pause.root->SetActive(false);
    set.levelCompleted.root->SetActive(false);
    set.worldRank.root->SetActive(false);
    set.loading.root->SetActive(false);
    // The settings panel is part of the menu, whose root stays on, so it needs a switch of its
    // own.
    set.menu.settingsPanel.root->SetActive(false);
    return set;
}

void ScreenSet::RegisterTemplates() {
    LevelBarWidget::RegisterMarkers();
    MaterialCounterRow::RegisterCounter();
    WorldRankScreen::RegisterRow();
}

}  // namespace content
