/*
 * Lets `HouseSorting` copy a handful of pieces under a target and checks their order: lower layer
 * first, then by falling angle within it.
 */
#include "Main/game/HouseSorting.h"

#include "Engine/Scene/Scene.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class HouseSortingTest : public EngineTest {};

TEST_F(HouseSortingTest, CopiesBottomLayerFirstEachByFallingAngle) {
    const Ref<Object> pieces = NewObject("Pieces");
    pieces->SetActive(false);
    pieces->AddChild("Upper", {1, 1, 0});
    pieces->AddChild("East", {1, 0, 0});
    pieces->AddChild("North", {0, 0, 1});
    // At 0.05 this still belongs to the bottom layer. Seen from above, West, North, East and South
    // lie at 180, 90, 0 and -90 degrees.
    pieces->AddChild("South", {0, 0.05f, -1});
    pieces->AddChild("West", {-1, 0, 0});
    const Ref<Object> target = NewObject("Target");
    pieces->Add<HouseSorting>()->BuildTarget = target;
    pieces->SetActive(true);
    host.Step();

    std::vector<std::string> order;
    for (const Ref<Object>& copy : Childs(target)) order.push_back(copy->name);
    EXPECT_THAT(order, testing::ElementsAre("West", "North", "East", "South", "Upper"));
    EXPECT_DOUBLE_EQ(HouseSorting().getAngle({1, 1}, {1, 2}), 90.0);
}

}  // namespace
}  // namespace tests
