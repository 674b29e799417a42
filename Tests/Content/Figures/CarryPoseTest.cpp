/*
 * Checks that a figure's arms follow what its carrier holds. The free-hands layer of the animator
 * has weight 1 while the stack is empty and 0 once it has a child, and a shown boost effect keeps
 * it at 0 even with nothing carried. The test changes the stack or the effect, gives the pose half
 * a second to settle, then reads the arm's direction or the layer's weight.
 */
#include "Content/Figures/CarryPose.h"

#include "Content/Figures/Characters.h"
#include "Content/Figures/Figure.h"
#include "Content/Figures/FigureAnimations.h"
#include "Content/Theme/Palette.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::Figure;
using content::FigureAnimations;

TEST(CarryPoseTest, ArmsHangWhileTheStackIsEmptyAndHoldItOutOnceItCarriesOrLeaveItToABoost) {
    TestHost host;
    const Ref<Object> carrier = NewObject("Carrier");
    const Ref<Object> figure =
        Figure::Build(carrier->AddChild("Model"), "Figure", {.shirt = palette::kShirtGreen, .trousers = palette::kInk},
                      FigureAnimations::Walker());
    const Ref<Object> stack = content::Characters::CarriedStack(carrier);
    const Ref<Animator> animator = figure->Get<Animator>();
    // The figure walks throughout, so empty hands have a swing to show.
    animator->SetInteger("State", FigureAnimations::kWalk);
    const Ref<Object> arm = figure->FindChild(Figure::kArmLeft);
    // How far forward the hand points, from 0 hanging to 1 held straight out in front.
    const auto reach = [&] { return figure->InverseTransformDirection(arm->TransformDirection({0, -1, 0})).z; };
    const auto mostReach = [&](float seconds) {
        // No part of a unit direction is below -1, so the first frame replaces this.
        float most = -1;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            host.Step();
            most = std::max(most, reach());
        }
        return most;
    };

    host.StepSeconds(0.5f);
    EXPECT_LT(mostReach(1), 0.6f) << "empty hands swing";
    // An empty object is enough: being a child of the stack makes it count as carried.
    stack->AddChild("Piece");
    host.StepSeconds(0.5f);
    EXPECT_GT(reach(), 0.9f) << "holding the stack out";
    EXPECT_EQ(animator->LayerWeight(FigureAnimations::kFreeHandsLayer), 0);

    Destroy(stack->ChildAt(0));
    // The stack is empty again, so without the boost the weight would return to 1, as it does at
    // the end.
    figure->ChildAt(Figure::kSecondEffect)->SetActive(true);
    host.StepSeconds(0.5f);
    EXPECT_EQ(animator->LayerWeight(FigureAnimations::kFreeHandsLayer), 0) << "a boost keeps its own pose";
    figure->ChildAt(Figure::kSecondEffect)->SetActive(false);
    host.StepSeconds(0.5f);
    EXPECT_EQ(animator->LayerWeight(FigureAnimations::kFreeHandsLayer), 1);
}

}  // namespace
}  // namespace tests
