/*
 * Checks the three ways the camera rig moves: following the character at a fixed offset, flying to
 * a focus target and back, and shaking the eye below it. The first step in the fixture lets the
 * controller measure its offset from where rig and character stand, so both must be placed before
 * it. The static IsZoom is set while a focus runs.
 */
#include "Main/game/CameraController.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Rigidbody.h"
#include "Main/game/LevelSpawner.h"
#include "PlayerFixture.h"

namespace tests {
namespace {

using namespace engine;

class CameraControllerTest : public PlayerTest {
protected:
    CameraControllerTest() {
        // Kinematic, so that gravity does not move the character away from where a test puts it.
        character->Get<Rigidbody>()->SetKinematic(true);
        rigObject = NewObject("Camera Rig");
        rigObject->SetPosition({0, 10, -10});
        winCam = NewObject("Win pose");
        winCam->SetEulerAngles({45, 0, 0});
        camera = rigObject->Add<CameraController>();
        camera->followTf = character;
        camera->WinCam = winCam;
        host.Step();
    }
    // Static state, cleared here even when a test stops in the middle of a focus.
    ~CameraControllerTest() override { CameraController::IsZoom = false; }

    Ref<Object> rigObject;
    Ref<Object> winCam;
    Ref<CameraController> camera;
};

TEST_F(CameraControllerTest, ItKeepsItsOffsetAndInSmoothModeGlidesAndTurnsAtItsSpeed) {
    EXPECT_THAT(camera->offset, Near(Vector3{0, 10, -10}));
    character->SetPosition({3, 0, 0});
    host.Step();
    EXPECT_THAT(rigObject->Position(), Near(Vector3{3, 10, -10}));

    camera->isSmooth = true;
    camera->smoothSpeed = 5;
    character->SetPosition({13, 0, 0});
    host.Step();
    // From x 3 the rig gains 5 / 60, about 0.083, in one frame, though its goal is 10 units away.
    EXPECT_THAT(rigObject->Position(), Near(Vector3{3 + 5.0f / 60, 10, -10}));
    // The turn goes towards the win pose's 45 degrees: 45 / 36 = 1.25 in the first frame.
    EXPECT_NEAR(rigObject->EulerAngles().x, 45.0f / 36, 0.05f) << "a 36th of the turn a frame";

    // Without a character to follow, the rig stays where it is.
    camera->followTf = {};
    const Vector3 before = rigObject->Position();
    host.Step();
    EXPECT_THAT(rigObject->Position(), Near(before));
}

TEST_F(CameraControllerTest, AFocusFliesOutAndBackAThirdOfTheDistanceTimeEachWayAndIgnoresASecond) {
    const Ref<Object> shop = NewObject("Shop");
    shop->SetActive(false);
    A::LS()->Shop = shop;
    // 30 units from the rig: 30 / 10 × 1 s, divided by 3, for each leg.
    const Ref<Object> target = NewObject("Pad");
    target->SetPosition(rigObject->Position() + Vector3{30, 0, 0});
    camera->Focus(target);
    EXPECT_TRUE(CameraController::IsZoom);
    camera->Focus(character);
    host.StepSeconds(0.5f);
    EXPECT_NEAR(rigObject->Position().x, 15, 0.5f) << "halfway out, and the second focus did nothing";
    EXPECT_FALSE(shop->IsActiveSelf());
    // 1.05 seconds in total, just past the one-second leg out.
    host.StepSeconds(0.55f);
    EXPECT_TRUE(shop->IsActiveSelf()) << "the carrier shop shows at the far end";
    // The way back takes another second, and the rest is slack.
    host.StepSeconds(0.3f + 1);
    EXPECT_FALSE(CameraController::IsZoom);
    // With the zoom over, one frame of plain following restores the offset.
    host.Step();
    EXPECT_THAT(rigObject->Position(), Within(Vector3{0, 10, -10}, 0.01f)) << "back behind the player";
}

TEST_F(CameraControllerTest, AShakeMovesTheCameraWithinItsMagnitudeAndPutsItBack) {
    const Ref<Object> eye = rigObject->AddChild("Main Camera");
    eye->tag = "MainCamera";
    eye->Add<Camera>();
    host.Step();
    camera->shakeMagnitude = 0.5f;
    camera->Shake();
    host.Step(5);
    EXPECT_GT(Length(eye->LocalPosition()), 0);
    EXPECT_LE(std::abs(eye->LocalPosition().x), 0.5f);
    // Five frames of the shake have already run, so a full duration more is certain to outlast it.
    host.StepSeconds(camera->shakeDuration);
    EXPECT_THAT(eye->LocalPosition(), Near(Vector3{}));
}

}  // namespace
}  // namespace tests
