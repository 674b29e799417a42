#include "Engine/Runtime.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Graphics/MeshRenderer.h"
#include "Engine/Graphics/Primitives.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

using RuntimeTest = EngineTest;

// A body moves in steps of 0.02 s; a frame that falls between two steps must show it between them, or motion at 60
// frames a second stutters.
TEST_F(RuntimeTest, DrawsABodyBetweenItsLastTwoSteps) {
    Ref<Object> camera = NewObject("Camera");
    camera->tag = "MainCamera";
    camera->SetPosition({0, 0, -10});
    camera->Add<Camera>();

    Ref<Object> crate = CreatePrimitive(PrimitiveType::Cube);
    crate->Add<BoxCollider>();
    Ref<Rigidbody> body = crate->Add<Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity({1, 0, 0});
    host.input.elapsed = Time::kPhysicsStep;
    host.Step(2);

    host.input.elapsed = 0.03f;
    DrawList picture;
    host.Draw(picture);
    ASSERT_EQ(picture.instances.size(), 1u);
    // Half a step is owed, so the picture lags the body by half a step's travel.
    EXPECT_NEAR(picture.instances[0].Origin().x, crate->Position().x - 0.01f, 1e-4f);
}

}  // namespace
}  // namespace tests
