/*
 * Checks the camera's mapping between screen and world in both projections, and how the main
 * camera is chosen. The expected values rest on a screen of 540 by 960 pixels.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class CameraTest : public EngineTest {
protected:
    // Moved off the origin and turned about two axes, so that a mapping that ignored position or
    // rotation would fail.
    Ref<Camera> AddCamera(std::string tag = "MainCamera") {
        const Ref<Object> eye = NewObject("Camera");
        eye->tag = std::move(tag);
        eye->SetPosition({1, 2, -3});
        eye->SetEulerAngles({20, 30, 0});
        return eye->Add<Camera>();
    }
};

TEST_F(CameraTest, ScreenPointsAndWorldPointsMapBothWays) {
    const Ref<Camera> camera = AddCamera();
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (const Vector3 screen :
             {Vector3{270, 480, 10}, Vector3{0, 0, 5}, Vector3{540, 960, 1}, Vector3{100, 800, 50}}) {
            // The z of a screen point is its distance ahead of the camera, and it has to survive
            // the way there and back along with x and y.
            const Vector3 world = camera->ScreenToWorldPoint(screen);
            EXPECT_THAT(camera->WorldToScreenPoint(world), Within(screen, 0.01f)) << orthographic;
        }
        // The middle of the screen lies straight ahead.
        const Vector3 ahead = camera->ScreenToWorldPoint({270, 480, 10});
        EXPECT_THAT(ahead, Near(camera->Owner()->Position() + camera->Owner()->Forward() * 10));

        const Ray ray = camera->ScreenPointToRay({100, 800});
        // A point at whatever distance along the ray must land on the pixel it came from, so only
        // x and y are compared.
        const Vector3 along = camera->WorldToScreenPoint(ray.origin + ray.direction * 20);
        EXPECT_NEAR(along.x, 100, 0.01f);
        EXPECT_NEAR(along.y, 800, 0.01f);
        EXPECT_NEAR(Length(ray.direction), 1, 1e-5f);
    }
}

TEST_F(CameraTest, OrthographicSizeIsHalfTheHeightSeen) {
    const Ref<Camera> camera = AddCamera();
    camera->orthographic = true;
    camera->orthographicSize = 14;
    const Vector3 bottom = camera->ScreenToWorldPoint({270, 0, 5});
    const Vector3 top = camera->ScreenToWorldPoint({270, 960, 5});
    // A size of 14 reaches 14 units up and 14 down from the middle, 28 from the bottom edge to the
    // top.
    EXPECT_NEAR(Distance(bottom, top), 28, 1e-3f);
}

TEST_F(CameraTest, TheMainCameraIsTheOldestTaggedOne) {
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> other = AddCamera("Untagged");
    EXPECT_FALSE(Camera::Main());
    const Ref<Camera> main = AddCamera();
    // A younger camera with the same tag must not take over from the first.
    AddCamera();
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_NE(Camera::Main(), main);
    // Three cameras were added and one is disabled, which leaves two, listed from the oldest.
    EXPECT_EQ(Camera::All().size(), 2u);
    EXPECT_EQ(Camera::All().front(), other);
}

}  // namespace
}  // namespace tests
