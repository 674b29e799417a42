/*
 * Runs animators on a small figure in a headless scene and reads the resulting poses off its
 * objects. Each test builds clips, puts them into the states of a controller, attaches that to the
 * figure and steps frames of a tenth of a second, so expected poses follow from counting frames.
 * Covered are playback, parameter-driven transitions, fades, layers, binding by path, rest poses,
 * errors and the animator's place within a frame.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using tests::Near;
using Test = AnimatorCondition::Test;

/// A clip that holds one pose, reached through the builders.
std::shared_ptr<AnimationClip> Pose(const ChildPath& target, Vector3 position) {
    // Equal keys at both ends keep the target still at any time, so a blend of two such clips
    // shows its weight directly in the position.
    auto clip = std::make_shared<AnimationClip>("Pose", 1.0f, true);
    clip->Move(target, {{0, position}, {1, position}});
    return clip;
}

class AnimatorTest : public tests::EngineTest {
protected:
    // Ten steps make one second, which the frame counts in the tests rely on.
    AnimatorTest() { host.input.elapsed = 0.1f; }

    // The test keeps its own share of the controller and its clips, so it can still change them
    // after the animator has them.
    Ref<Animator> Animate(std::shared_ptr<AnimatorController> controller) {
        return figure->Add<Animator>(std::move(controller));
    }

    // The declaration order matters twice: each object is made from one declared above it, and
    // Body becomes child 0 of the figure, which index paths rely on. Body rests at a height of 1,
    // not 0, so a return to rest can be told from a reset to zero.
    Ref<Object> figure = NewObject("Figure");
    Ref<Object> body = figure->AddChild("Body", {0, 1, 0});
    Ref<Object> arm = body->AddChild("Arm");
    Ref<Object> flag = figure->AddChild("Flag");
};

TEST_F(AnimatorTest, PlaysTheInitialStateOnChildrenAndHoldsOrLoopsAtTheEnd) {
    auto rise = std::make_shared<AnimationClip>("Rise");
    rise->Move("Body", {{0, {0, 1, 0}}, {1, {0, 2, 0}}}, Interpolation::Linear)
        .Rotate("Body/Arm", {{0, {}}, {1, {0, 0, 90}}}, Interpolation::Linear);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Rise", rise);
    const Ref<Animator> animator = Animate(controller);

    // The first frame already plays: five frames give 0.5 s, so Body is halfway from 1 to 2 and
    // the arm at 45 of 90 degrees.
    host.Step(5);
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 1.5f, 0}));
    EXPECT_NEAR(Angle(arm->LocalRotation(), Quaternion::Euler(0, 0, 45)), 0, 0.01f);
    EXPECT_NEAR(animator->NormalizedTime(), 0.5f, 1e-4f);

    host.Step(10);
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 2, 0})) << "a clip that does not loop holds its last pose";

    // The animator plays this same clip object, so the change takes effect without building a new
    // controller.
    rise->loop = true;
    animator->Play("Rise", 0, 0.25f);
    host.Step(10);
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 1.25f, 0})) << "once round and a quarter";
    // Whole rounds stay in the normalized time, while the pose uses only the fraction: 0.25 + 1.0
    // gives 1.25, shown as a height of 1.25.
    EXPECT_NEAR(animator->NormalizedTime(), 1.25f, 1e-4f);
}

// The heights 0 and 8 make the progress of a fade readable: every quarter of the 0.4 s moves Body
// by 2.
TEST_F(AnimatorTest, ParametersStartCrossFadesThatRunToTheirEnd) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInteger("State").AddState("Low", Pose("Body", {0, 0, 0})).AddState("High", Pose("Body", {0, 8, 0}));
    controller->AddTransitionFromAny("High").WhenEquals("State", 1).Fade(0.4f);
    controller->AddTransitionFromAny("Low").WhenEquals("State", 0).Fade(0.4f);
    const Ref<Animator> animator = Animate(controller);
    host.Step();
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{}));

    animator->SetInteger("State", 1);
    // The first frame notices the parameter and starts the fade, the other two run it for 0.2 of
    // 0.4 s: half of 8.
    host.Step(3);
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 4, 0}));
    EXPECT_TRUE(animator->IsInTransition());
    // During a fade the current state is already the one being entered.
    EXPECT_EQ(animator->CurrentState(), "High");

    // Turning back in the middle of a fade waits for its end.
    animator->SetInteger("State", 0);
    // These two frames finish the fade to High, and the same frame starts the one back to Low,
    // still at no weight. That is why the pose is High's while the state is Low.
    host.Step(2);
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 8, 0}));
    EXPECT_EQ(animator->CurrentState(), "Low");
    animator->SetInteger("State", 1);
    // Ten frames are enough for the rest of the fade to Low and the whole fade back to High, four
    // frames each.
    host.Step(10);
    EXPECT_EQ(animator->CurrentState(), "High");

    // A transition from any state does not restart the state that it leads to.
    const float before = animator->NormalizedTime();
    host.Step(5);
    // Five frames of a one-second clip add 0.5; re-entering High, whose condition still holds,
    // would have set the time back.
    EXPECT_NEAR(animator->NormalizedTime(), before + 0.5f, 1e-4f);
}

// The fades take no time, so one frame per change is enough to see the new state.
TEST_F(AnimatorTest, ConditionsOfEveryKindAndExitTimes) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool("Walking").AddFloat("Speed").AddState("Idle", nullptr).AddState("Walk", nullptr);
    controller->AddState("Run", nullptr).AddState("Wave", nullptr);
    controller->AddTransition("Idle", "Walk").WhenTrue("Walking").Fade(0);
    controller->AddTransition("Walk", "Run").WhenGreater("Speed", 2).Fade(0);
    controller->AddTransition("Run", "Walk").WhenLess("Speed", 2).Fade(0);
    controller->AddTransition("Walk", "Idle").WhenFalse("Walking").Fade(0);
    controller->AddTransition("Wave", "Idle").AfterExitTime(1).Fade(0);
    const Ref<Animator> animator = Animate(controller);

    // Each change is followed by one frame, and at most one transition is taken in it. Clearing
    // Walking leaves Run alone, as Run can only go to Walk. Once the speed drops, Walk comes
    // first, and the next frame, with no change at all, goes on to Idle.
    const std::vector<std::pair<std::function<void()>, const char*>> steps{
        {[&] { animator->SetBool("Walking", true); }, "Walk"},
        {[&] { animator->SetFloat("Speed", 3); }, "Run"},
        {[&] { animator->SetBool("Walking", false); }, "Run"},
        {[&] { animator->SetFloat("Speed", 1); }, "Walk"},
        {[] {}, "Idle"},
        {[&] { animator->Play("Wave"); }, "Wave"},
    };
    for (const auto& [change, expected] : steps) {
        change();
        host.Step();
        EXPECT_EQ(animator->CurrentState(), expected);
    }
    // A state without a clip lasts a second.
    host.Step(9);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

// The upper layer moves Body only, so the arm must keep the base layer's 10 degrees at every
// weight.
TEST_F(AnimatorTest, HigherLayersOverrideByWeightOnlyWhatTheyDrive) {
    auto walk = std::make_shared<AnimationClip>("Walk", 1.0f, true);
    walk->Move("Body", {{0, {0, 1, 0}}}).Rotate("Body/Arm", {{0, {0, 0, 10}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Walk", walk);
    const int boost = controller->AddLayer("Boost", 0);
    controller->AddState("Fly", Pose("Body", {0, 5, 0}), 1, boost);
    const Ref<Animator> animator = Animate(controller);

    // Weight and expected height: 0.5 gives 1 + 0.5 * (5 - 1) = 3, and 2 is limited to 1.
    const std::pair<float, float> cases[] = {{0, 1}, {0.5f, 3}, {1, 5}, {2, 5}};
    for (const auto& [weight, height] : cases) {
        animator->SetLayerWeight(boost, weight);
        host.Step();
        EXPECT_NEAR(body->LocalPosition().y, height, 1e-4f) << "weight " << weight;
        EXPECT_NEAR(arm->LocalEulerAngles().z, 10, 1e-3f) << "weight " << weight;
    }
    EXPECT_EQ(animator->LayerWeight(boost), 1);
    // The base layer counts too, so the one added here makes two.
    EXPECT_EQ(animator->LayerCount(), 2);
}

TEST_F(AnimatorTest, ALayerWithAWeightFadeEasesIntoANewWeight) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Stand", Pose("Body", {0, 1, 0}));
    // The last argument is the time of a full change of weight: 0.4 s means 0.25 per frame, or one
    // unit between the heights 1 and 5.
    const int boost = controller->AddLayer("Boost", 0, 0.4f);
    controller->AddState("Fly", Pose("Body", {0, 5, 0}), 1, boost);
    const Ref<Animator> animator = Animate(controller);
    host.Step();

    animator->SetLayerWeight(boost, 1);
    // The getter returns the weight aimed at; the pose alone shows how far the fade has come.
    EXPECT_EQ(animator->LayerWeight(boost), 1) << "the weight set, at once";
    // Frames of a tenth of a second: a quarter of the way each, then there and no further.
    for (const float height : {2.0f, 3.0f, 4.0f, 5.0f, 5.0f}) {
        host.Step();
        EXPECT_NEAR(body->LocalPosition().y, height, 1e-4f);
    }
    animator->SetLayerWeight(boost, 0.5f);
    host.Step();
    EXPECT_NEAR(body->LocalPosition().y, 4, 1e-4f) << "down by the same pace";
    // One more frame reaches 0.5, a height of 3, and the other two must not go past it.
    host.Step(3);
    EXPECT_NEAR(body->LocalPosition().y, 3, 1e-4f);
}

TEST_F(AnimatorTest, AxesThatNoClipDrivesAreLeftToScripts) {
    auto bob = std::make_shared<AnimationClip>("Bob");
    // Drives y alone, from 1 to 3 in a second, which leaves x and z free for scripts.
    bob->Animate("Body", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 1, 1, 3));
    auto wave = std::make_shared<AnimationClip>("Wave", 0, true);
    wave->Rotate("Body/Arm", {{0, {0, 0, 40}}, {1, {0, 0, 40}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Bob", bob).AddState("Wave", wave);
    const Ref<Animator> animator = Animate(controller);

    body->SetLocalPosition({3, 1, 0});
    host.Step(5);
    // x keeps the script's 3, and y is halfway from 1 to 3.
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{3, 2, 0}));

    // Leaving a state puts back what only it drove, once, and then leaves it alone.
    animator->Play("Wave");
    host.Step();
    EXPECT_NEAR(arm->LocalEulerAngles().z, 40, 1e-3f);
    // Only the driven y goes back to its rest of 1; x was never the animator's to restore.
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{3, 1, 0}));
    animator->Play("Bob");
    host.Step();
    EXPECT_EQ(arm->LocalRotation(), Quaternion());
    // The frame before has put the arm back to rest, so from here a script's turn must survive.
    arm->SetLocalEulerAngles({0, 30, 0});
    host.Step(2);
    EXPECT_NEAR(arm->LocalEulerAngles().y, 30, 1e-3f);
}

// Halfway between 350 and 10 degrees is 0 by the short way; averaging the plain numbers would give
// 180.
TEST_F(AnimatorTest, AnglesBlendTheShortWayRound) {
    auto left = std::make_shared<AnimationClip>("Left", 1.0f, true);
    left->Rotate("Body", {{0, {0, 350, 0}}});
    auto right = std::make_shared<AnimationClip>("Right", 1.0f, true);
    right->Rotate("Body", {{0, {0, 10, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Left", left).AddState("Right", right);
    const Ref<Animator> animator = Animate(controller);
    host.Step();

    // A fade that a script starts is under way in the next frame.
    animator->CrossFade("Right", 0.4f);
    // Two frames are half of 0.4 s: unlike a transition found through its condition, no frame goes
    // into starting it.
    host.Step(2);
    EXPECT_NEAR(Angle(body->LocalRotation(), Quaternion()), 0, 0.01f);
}

TEST_F(AnimatorTest, ShowsAndHidesObjectsFoundByNameOrIndex) {
    // Child 0 of the figure is Body, and its child 0 is Arm.
    constexpr int kArm[] = {0, 0};
    auto clip = std::make_shared<AnimationClip>("Blink", 1.0f, true);
    clip->Show("Flag", {{0, false}, {0.5f, true}}).Show(kArm, {{0, true}, {0.5f, false}});
    // A path that leads nowhere must not stop the clip's other tracks.
    clip->Move("Missing/Part", {{0, {1, 1, 1}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Blink", clip);

    std::vector<std::string> warnings;
    // Listening starts before the animator exists, so a warning given while it is set up is caught
    // as well.
    LogListener listener([&](const LogMessage& message) {
        if (message.type == LogType::Warning) warnings.push_back(message.text);
    });
    Animate(controller);
    host.Step(2);
    EXPECT_FALSE(flag->IsActiveSelf());
    EXPECT_TRUE(arm->IsActiveSelf());
    // Now at 0.6 s, past the keys at 0.5 that swap the two.
    host.Step(4);
    EXPECT_TRUE(flag->IsActiveSelf());
    EXPECT_FALSE(arm->IsActiveSelf());
    // Exactly one warning over six frames: the missing path is reported once, not every frame.
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("\"Missing/Part\"")));
}

TEST_F(AnimatorTest, FindsItsObjectsOnceUntilRebound) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Pose", Pose("Body", {0, 4, 0}));
    const Ref<Animator> animator = Animate(controller);
    host.Step();

    body->name = "Renamed";
    // Moved away so that a height of 4 proves the renamed object is still driven.
    body->SetLocalPosition({});
    host.Step();
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 4, 0}));

    LogListener quiet([](const LogMessage&) {});
    // Rebinding searches by name again, and "Body" no longer exists under the figure.
    animator->Rebind();
    host.Step();
    // The rest pose is the one from before the animation, a height of 1, not the zero set by hand
    // above.
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 1, 0})) << "put back to rest, and no longer found";
}

TEST_F(AnimatorTest, AFloatParameterCanSetHowFarAStateHasPlayed) {
    auto stroke = std::make_shared<AnimationClip>("Stroke");
    stroke->Move("Body", {{0, {}}, {2, {0, 10, 0}}}, Interpolation::Linear);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddFloat("Progress").AddState("Work", stroke).DriveTime("Work", "Progress");
    const Ref<Animator> animator = Animate(controller);

    animator->SetFloat("Progress", 0.25f);
    // Played by time, seven frames would reach 0.35 of the two-second clip; the parameter holds it
    // at 0.25, a height of 2.5.
    host.Step(7);
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 2.5f, 0}));
    EXPECT_EQ(animator->NormalizedTime(), 0.25f);
    animator->SetFloat("Progress", 1);
    host.Step();
    // A progress of 1 is the clip's end and does not wrap to its start.
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 10, 0}));
    EXPECT_THROW(controller->DriveTime("Work", "Missing"), std::out_of_range);
}

// Rise climbs one unit per frame at normal speed, so the height counts the time played.
TEST_F(AnimatorTest, SpeedDisablingAndCopies) {
    auto rise = std::make_shared<AnimationClip>("Rise");
    rise->Move("Body", {{0, {}}, {1, {0, 10, 0}}}, Interpolation::Linear);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Rise", rise).AddState("Low", Pose("Body", {0, -1, 0}));
    const Ref<Animator> animator = Animate(controller);
    host.Step(2);

    animator->speed = 0;
    host.Step(3);
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 2, 0}));
    animator->speed = 2;
    // One frame at double speed adds 0.2 s: from 2 to 4.
    host.Step();
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 4, 0}));

    animator->SetEnabled(false);
    body->SetLocalPosition({});
    host.Step(2);
    EXPECT_EQ(body->LocalPosition(), Vector3{}) << "a disabled animator drives nothing";
    animator->SetEnabled(true);

    // The copy drives its own children, from the original's rest pose and state.
    const Ref<Object> copy = Copy(figure);
    const Ref<Animator> copied = copy->Get<Animator>();
    copied->Play("Low");
    host.Step();
    EXPECT_THAT(copy->ChildAt(0)->LocalPosition(), Near(Vector3{0, -1, 0}));
    // From 4 to 6 in one frame at double speed: the time spent disabled was not played, and
    // enabling did not restart the state.
    EXPECT_THAT(body->LocalPosition(), Near(Vector3{0, 6, 0}));
    EXPECT_EQ(animator->CurrentState(), "Rise");
}

// Unknown names and layers throw out_of_range; a parameter used as the wrong type, or added twice,
// throws invalid_argument.
TEST_F(AnimatorTest, WrongNamesAndTypesThrow) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInteger("State").AddState("Idle", nullptr);
    const Ref<Animator> animator = Animate(controller);
    // An animator without a controller has no states or parameters, so every name is unknown to
    // it.
    const Ref<Animator> bare = figure->AddChild("Bare")->Add<Animator>();

    EXPECT_THROW(animator->Play("Jump"), std::out_of_range);
    EXPECT_THROW(animator->CrossFade("Idle", 0.2f, 1), std::out_of_range);
    EXPECT_THROW(animator->SetInteger("Speed", 1), std::out_of_range);
    EXPECT_THROW(animator->SetFloat("State", 1), std::invalid_argument);
    EXPECT_THROW(animator->GetBool("State"), std::invalid_argument);
    EXPECT_THROW(animator->SetLayerWeight(1, 1), std::out_of_range);
    EXPECT_THROW(bare->Play("Idle"), std::out_of_range);
    EXPECT_THROW(bare->GetInteger("State"), std::out_of_range);
    EXPECT_THROW(controller->AddInteger("State"), std::invalid_argument);
    EXPECT_THROW(controller->AddTransition("Idle", "Jump"), std::out_of_range);
    EXPECT_THROW(controller->AddTransitionFromAny("Idle").WhenTrue("Flag"), std::out_of_range);
    // The failed calls above left the value as it was.
    EXPECT_EQ(animator->GetInteger("State"), 0);
    // A frame must still run with the animator that has no controller in the scene.
    host.Step();
}

/// Sets a parameter in the frame step and reads the pose in the late step.
class Driver : public Component {
public:
    void OnFrame() override { Owner()->Get<Animator>()->SetInteger("State", 1); }
    void OnLateFrame() override { seen = Owner()->ChildAt(0)->LocalPosition().y; }
    float seen = 0;
};

TEST_F(AnimatorTest, RunsAfterFrameStepsAndBeforeLateSteps) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddInteger("State").AddState("Low", Pose("Body", {})).AddState("High", Pose("Body", {0, 3, 0}));
    // Without a fade the pose of High applies in full in the frame that sets the parameter.
    controller->AddTransitionFromAny("High").WhenEquals("State", 1).Fade(0);
    Animate(controller);
    const Ref<Driver> driver = figure->Add<Driver>();
    host.Step();
    // An animator run before the frame step would leave 0 from Low, and one run after the late
    // step would leave the rest height of 1.
    EXPECT_EQ(driver->seen, 3);
}

}  // namespace
