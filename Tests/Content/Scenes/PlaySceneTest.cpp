#include "PlaySceneTest.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/Scenes/Scenes.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"

namespace tests {

PlaySceneTest::PlaySceneTest(sdk::AdsMode ads) : SdkTest({.ads = ads}) {
    ResetSceneState();
    content::RegisterScenes();
    engine::Scenes::Load(0);
}

PlaySceneTest::~PlaySceneTest() { ResetSceneState(); }

void PlaySceneTest::Play() {
    ASSERT_TRUE(host.StepUntil([] { return engine::Scenes::IsOpen(1) && GameController::Instance(); }));
    host.Step(3);
    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
}

}  // namespace tests
