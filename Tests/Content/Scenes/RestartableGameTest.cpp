/*
 * Builds and tears down the game through one Start and Stop pair, so a restart within a test keeps
 * only the settings and data folder, and each run's logged errors are checked as it ends.
 */
#include "RestartableGameTest.h"

// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include <gmock/gmock.h>

#include "../../Main/GameState.h"
#include "Content/Scenes/Scenes.h"
#include "Engine/Scene/Scene.h"
#include "Main/game/GameController.h"

namespace tests {

RestartableGameTest::RestartableGameTest(sdk::OfflineSettings settings)
    : settings_(std::move(settings)), host(Start()) {}

RestartableGameTest::~RestartableGameTest() { Stop(); }

void RestartableGameTest::Restart() {
    Stop();
    // The returned reference can be dropped: emplace builds the new runtime in the same optional's
    // storage, which `host` already refers to.
    Start();
}

void RestartableGameTest::Boot() {
    ASSERT_TRUE(host.StepUntil([] { return engine::Scenes::IsOpen(1) && GameController::Instance(); }));
    host.Step(3);
}

void RestartableGameTest::Play() {
    Boot();
    host.Tap({540, 1100});
    ASSERT_TRUE(host.StepUntil([] { return GameController::State == GameState::Playing; }, 30));
}

TestHost& RestartableGameTest::Start() {
    game_.emplace(engine::Settings{.dataFolder = folder_.path.string(), .screen = {1080, 1920}});
    sdk_.emplace(settings_);
    ResetSceneState();
    content::RegisterScenes();
    engine::Scenes::Load(0);
    return *game_;
}

void RestartableGameTest::Stop() {
    // Read before the reset below, which destroys the runtime that holds the errors.
    EXPECT_THAT(game_->TakeErrors(), testing::IsEmpty());
    sdk_.reset();
    game_.reset();
    ResetSceneState();
}

}  // namespace tests
