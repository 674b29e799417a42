#include "Content/Figures/StackSwing.h"

#include "Content/Figures/Characters.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

/// A carrier under a camera that looks along +z and down, as the game's does.
class StackSwingTest : public EngineTest {
protected:
    StackSwingTest() {
        const Ref<Object> camera = NewObject("Camera");
        camera->tag = "MainCamera";
        camera->SetPosition({0, 20, -16});
        camera->SetEulerAngles({45, 0, 0});
        camera->Add<Camera>();
        host.Step();
    }

    /// Where the stack stands from the carrier's middle, along the camera's ground direction (+z): above 0 is beyond.
    float Beyond() const { return stack->Position().z - carrier->Position().z; }

    Ref<Object> carrier = NewObject("Carrier");
    Ref<Object> stack = content::Characters::CarriedStack(carrier);
};

TEST_F(StackSwingTest, TheStackStaysOnTheFarSideFromTheCameraAndInFrontWhenItCan) {
    const struct {
        float heading;
        /// In the carrier's own space: in front (+z) or behind.
        bool inFront;
    } cases[] = {{0, true}, {90, true}, {-90, true}, {180, false}, {150, false}, {0, true}};
    for (const auto& c : cases) {
        carrier->SetEulerAngles({0, c.heading, 0});
        host.StepSeconds(0.5f);
        SCOPED_TRACE(c.heading);
        EXPECT_EQ(carrier->InverseTransformPoint(stack->Position()).z > 0, c.inFront);
        EXPECT_GE(Beyond(), -1e-3f) << "never between the camera and the carrier";
        EXPECT_NEAR(stack->Position().y, 1.08f, 1e-3f);
    }
}

TEST_F(StackSwingTest, AHalfTurnGoesRoundTheSideAwayFromTheCameraAndAMovedStackHoldsTheMountStill) {
    // Turned from 30 to 210 degrees, the carrier ends up facing the camera from the right of its view: the camera's
    // near side is then the carrier's -x.
    carrier->SetEulerAngles({0, 30, 0});
    host.StepSeconds(0.5f);
    carrier->SetEulerAngles({0, 210, 0});
    host.StepSeconds(1 / 6.0f);
    EXPECT_GT(carrier->InverseTransformPoint(stack->Position()).x, 0.3f) << "mid-turn, on the far side";
    host.StepSeconds(0.5f);
    EXPECT_LT(carrier->InverseTransformPoint(stack->Position()).z, -0.3f) << "behind";
    // A boost holds the stack elsewhere: the mount keeps still until the stack is back at its rest.
    const Vector3 rest = stack->LocalPosition();
    stack->SetLocalPosition(rest + Vector3{0, 0, 1});
    carrier->SetEulerAngles({0, 30, 0});
    host.StepSeconds(0.5f);
    EXPECT_NEAR(carrier->InverseTransformPoint(stack->Position()).z, -0.42f + 0.7f, 1e-3f) << "where it was put";
    stack->SetLocalPosition(rest);
    host.StepSeconds(0.5f);
    EXPECT_NEAR(carrier->InverseTransformPoint(stack->Position()).z, 0.42f, 1e-3f) << "in front again";
}

}  // namespace
}  // namespace tests
