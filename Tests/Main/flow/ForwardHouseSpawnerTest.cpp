/*
 * Builds a road from one registered building type, lets the spawner fill up both sides, and checks
 * where the last buildings stand and how long the right side grew.
 */
#include "Main/game/ForwardHouseSpawner.h"

#include "Engine/Physics/BoxCollider.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using engine::Vector3;

class ForwardHouseSpawnerTest : public EngineTest {};

TEST_F(ForwardHouseSpawnerTest, BothSidesOfTheRoadAreLinedUpToTheirLength) {
    engine::Templates::Register("Shop/Corner shop", [](Ref<engine::Object> root) {
        root->Add<engine::BoxCollider>()->SetSize({4, 3, 10});
        root->SetLocalScale({2, 1, 1});
    });
    const Ref<engine::Object> road = engine::NewObject("Road");
    road->SetActive(false);
    const Ref<ForwardHouseSpawner> spawner = road->Add<ForwardHouseSpawner>();
    spawner->leftLen = 95;
    spawner->startZ = 5;
    road->SetActive(true);
    host.Step();

    ASSERT_EQ(road->ChildCount(), 11) << "one building tops the left side up, ten line the right";
    // The building is 4 x 2 = 8 wide, so its centre lies 4 beyond the offset of 15; it is 10 deep,
    // so the tenth on the right is centred at 5 + 90 + 5.
    const Ref<engine::Object> left = road->ChildAt(0);
    EXPECT_THAT(left->Position(), Near(Vector3{-4 - 15, 0, 5 + 95 + 5}));
    const Ref<engine::Object> right = road->ChildAt(10);
    EXPECT_THAT(right->Position(), Near(Vector3{15 + 4, 0, 5 + 90 + 5}));
    EXPECT_NEAR(right->EulerAngles().y, 180, 1e-3f);
    EXPECT_FLOAT_EQ(spawner->rightLen, 100);
}

}  // namespace
}  // namespace tests
