/*
 * Walks the player to the sale spot with a machine's box placed on the way, then checks where it
 * stops and which way it faces.
 */
#include "Main/game/PlayerWinMovement.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/SphereCollider.h"
#include "FlowTest.h"

namespace tests {
namespace {

using engine::Vector3;

class PlayerWinMovementTest : public FlowTest {};

TEST_F(PlayerWinMovementTest, ThePlayerReachesTheSaleSpotEvenWhenAMachineStandsInTheWay) {
    BuildPlot(Levels({{HouseType::Wood}, {HouseType::Wood}, {HouseType::Wood}}));
    const Ref<engine::Object> body = player->Owner();
    body->Add<engine::SphereCollider>();
    body->Add<engine::Rigidbody>();
    ls->Cube->SetPosition({10.5f, 0, 0});
    const Ref<engine::Object> machine = engine::NewObject("Machine");
    machine->SetPosition({5, 0, 0});
    machine->Add<engine::BoxCollider>()->SetSize({2, 4, 8});

    body->Add<PlayerWinMovement>()->Cube = ls->Cube;
    const Ref<PlayerWinMovement> walk = body->Get<PlayerWinMovement>();
    // The wait needs both conditions, a walk that has begun and one that no longer lerps; 600
    // steps are the limit.
    const bool arrived = host.StepUntil([&] { return walk->start && !walk->isLerping; }, 60 * 10);
    ASSERT_TRUE(arrived);
    const Vector3 at = body->Position();
    // Stopping at any x from 9.5 to 10.5 passes, with the cube itself at 10.5.
    EXPECT_NEAR(at.x, 10, 0.5f);
    EXPECT_NEAR(at.z, 0, 0.5f);
    host.Step(2);
    EXPECT_NEAR(body->Forward().x, 1, 1e-3f) << "facing the buyers";
}

}  // namespace
}  // namespace tests
