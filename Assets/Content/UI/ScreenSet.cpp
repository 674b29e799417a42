#include "Content/UI/ScreenSet.h"

#include "Content/UI/MaterialCounterRow.h"
#include "Content/UI/Palette.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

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
    set.tutorial = TutorialScreen::Build(root);
    const Ref<Object> counter = Theme::ScreenCanvas(root, "FrameCounter", 90);
    // In the strip over the pause button, clear of every screen's controls.
    set.frameCounter = Theme::Label(Theme::Pin(counter, "Text", {0, 1}, {24, -4}, {220, 40})->Owner(), "", 32,
                                    TextAnchor::MiddleLeft, Palette::kCoin);
    counter->SetActive(Application::Exists() && Application::IsDevelopmentBuild());
    set.pause.root->SetActive(false);
    set.levelCompleted.root->SetActive(false);
    set.worldRank.root->SetActive(false);
    set.loading.root->SetActive(false);
    set.menu.settingsPanel.root->SetActive(false);
    return set;
}

void ScreenSet::RegisterTemplates() {
    LevelBarWidget::RegisterMarkers();
    MaterialCounterRow::RegisterCounter();
    WorldRankScreen::RegisterRow();
}

}  // namespace content
