/*
 * Steers the player by simulated touches and checks the resulting speed, heading, velocity and
 * animation state. Every test builds on the player scene of PlayerTest, to which the fixture adds
 * the steering component. Touches and saved values take effect on the next host step, so each
 * change is followed by a step before anything is read.
 */
#include "Main/game/PlayerHoleIoController.h"

#include "Engine/Physics/Rigidbody.h"
#include "Main/game/GameSettings.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionData.h"
#include "PlayerFixture.h"

namespace tests {
namespace {

using namespace engine;

class PlayerHoleIoControllerTest : public PlayerTest {
protected:
    PlayerHoleIoControllerTest() {
        steering = character->Add<PlayerHoleIoController>();
        host.Step();
    }
    // The instance is static and would otherwise outlive the scene that holds its object.
    ~PlayerHoleIoControllerTest() override { ABTestManager::Instance = {}; }

    int State() const { return player->anim->GetInteger("State"); }
    Vector3 Velocity() const { return character->Get<Rigidbody>()->Velocity(); }

    Ref<PlayerHoleIoController> steering;
};

TEST_F(PlayerHoleIoControllerTest, SpeedGrowsWithTheSavedLevelAndIsThirteenDuringABoost) {
    const Ref<GameSettings> settings = A::GS();
    // Level 1 runs at the initial speed with no increase, and level 5 adds four increases.
    for (int level : {1, 2, 5}) {
        Set(Data::PlayerSpeedLvl, level);
        host.Step();
        EXPECT_FLOAT_EQ(steering->speed,
                        settings->PLAYER_InitialSpeed + settings->PLAYER_SpeedIncreaseAmount * (level - 1));
    }
    player->isSpeedUp = true;
    host.Step();
    EXPECT_EQ(steering->speed, Player::kBoostSpeed);
}

TEST_F(PlayerHoleIoControllerTest, TheAnchorTrailsTheFingerSoThatTheCharacterRunsOnTowardsTheDrag) {
    host.Press({200, 400});
    host.Step();
    EXPECT_EQ(State(), 0) << "a press without movement stands still";
    EXPECT_THAT(Velocity(), Near(Vector3{}));

    host.MoveTo({500, 400});
    host.Step();
    // The finger went from x = 200 to 500 and the anchor followed to 400, staying 100 behind.
    EXPECT_THAT(steering->mp, Near(Vector3{400, 400, 0}));
    EXPECT_NEAR(character->EulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(Velocity().x, steering->speed, 1e-3f);
    EXPECT_EQ(State(), 1);
    EXPECT_TRUE(steering->status);

    // The finger moves back to 450, which is still 50 to the right of the anchor at 400.
    host.MoveTo({450, 400});
    host.Step();
    EXPECT_NEAR(Velocity().x, steering->speed, 1e-3f) << "still right of the anchor, so still running right";

    host.Release();
    host.Step();
    EXPECT_THAT(Velocity(), Near(Vector3{}));
    EXPECT_EQ(State(), 0);
    EXPECT_FALSE(steering->status);
}

TEST_F(PlayerHoleIoControllerTest, TheRotatedCameraTurnsAnUpwardDragByThirtyDegrees) {
    // Set before the second controller is added and first stepped, so that it starts with the
    // rotated camera's angle.
    ABTestManager::Instance->NewAdditions = 2;
    const Ref<PlayerHoleIoController> rotated = character->Add<PlayerHoleIoController>();
    // Only one controller may drive the body, or the unrotated one would compete for the heading.
    steering->SetEnabled(false);
    host.Step();
    EXPECT_EQ(rotated->TempAngle, 30);
    host.Press({200, 400});
    host.Step();
    host.MoveTo({200, 600});
    host.Step();
    EXPECT_NEAR(character->EulerAngles().y, 30, 0.01f);
}

TEST_F(PlayerHoleIoControllerTest, OutsidePlayNothingMovesOrStops) {
    host.Press({200, 400});
    host.Step();
    host.MoveTo({500, 400});
    host.Step();
    GameController::State = GameState::Pause;
    // The finger lifts while the game is paused, so status keeps its value from the drag.
    host.Release();
    host.Step();
    EXPECT_TRUE(steering->status) << "the steering neither drives nor stops while paused";
    host.Press({200, 400});
    host.MoveTo({200, 100});
    host.Step(2);
    // The heading is still that of the drag to the right, although the new drag points down.
    EXPECT_NEAR(character->EulerAngles().y, 90, 0.01f);
}

}  // namespace
}  // namespace tests
