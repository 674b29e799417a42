/*
 * Tests small per-frame widgets by setting the length of a frame in host.input.elapsed and
 * stepping the host. Expected values follow from frame length times frame count, so the elapsed
 * time has to be set before the steps it is meant for. The tutorial hand's fixture places its
 * owner away from the origin, which separates the curve's local points from the positions the hand
 * takes in the world.
 */
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Text.h"
#include "Main/screens/BlinkText.h"
#include "Main/screens/Follow.h"
#include "Main/screens/FormatTxt.h"
#include "Main/screens/FpsCounter.h"
#include "Main/screens/TutorialHand.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

class WidgetsTest : public ScreensTest {};

TEST_F(WidgetsTest, BlinkTextTurnsRoundTheFrameItLeavesTheFadeWithoutClamping) {
    const Ref<Text> text = NewText("Hint");
    text->color = {0.2f, 0.4f, 0.6f, 1};
    text->Owner()->Add<BlinkText>();
    // Each frame of 0.25 s moves the alpha by 0.25. The direction turns once a limit has been
    // passed, not when it is reached: frame 4 gives 0, frame 5 gives -0.25 and frame 6 is back at
    // 0. The same happens at the top, with 1, 1.25 and 1.
    host.input.elapsed = 0.25f;
    // The alpha after each frame: down to 0, one frame below it, then up past 1 and down again.
    const float expected[] = {0.75f, 0.5f, 0.25f, 0, -0.25f, 0, 0.25f, 0.5f, 0.75f, 1, 1.25f, 1, 0.75f};
    for (int frame = 0; frame < static_cast<int>(std::size(expected)); ++frame) {
        host.Step();
        EXPECT_FLOAT_EQ(text->color.a, expected[frame]) << "frame " << frame + 1;
    }
    EXPECT_THAT(text->color.WithAlpha(1), Near(Color{0.2f, 0.4f, 0.6f, 1})) << "only the alpha fades";
}

TEST_F(WidgetsTest, BlinkTextWithoutATextOnlyKeepsTime) {
    const Ref<BlinkText> blink = NewObject("Bare")->Add<BlinkText>();
    // The time left runs down from the duration even with no text to fade: 2 - 2 * 0.25 = 1.5.
    blink->duration = 2;
    host.input.elapsed = 0.25f;
    host.Step(2);
    EXPECT_FLOAT_EQ(blink->t, 1.5f);
}

TEST_F(WidgetsTest, FpsCounterShowsTheFramesOfEachSecond) {
    const Ref<FpsCounter> counter = NewObject("Fps")->Add<FpsCounter>();
    counter->fps = counter->Owner()->Add<FormatTxt>();
    counter->fps->txt = counter->Owner()->Add<Text>();
    host.input.elapsed = 1.0f / 30;
    // At 1/30 s a frame, 29 frames are about 0.97 s, so nothing is written yet. The 30th completes
    // the second, shows the count and clears both `n` and `dt`, so that the next second starts
    // from zero.
    host.Step(29);
    EXPECT_EQ(counter->fps->txt->text, "") << "not a second yet";
    host.Step();
    EXPECT_EQ(counter->fps->txt->text, "30");
    EXPECT_EQ(counter->n, 0);
    EXPECT_EQ(counter->dt, 0);

    // Frames as long as the clock lets them be: three make a second.
    host.input.elapsed = 1;
    host.Step(3);
    EXPECT_EQ(counter->fps->txt->text, "3");
}

TEST_F(WidgetsTest, FollowKeepsItsHeightOverTheFollowedAndStopsWhenItIsGone) {
    const Ref<Object> followed = NewObject("Character");
    followed->SetPosition({1, 0, 2});
    const Ref<Follow> label = NewObject("Label")->Add<Follow>();
    // The height of 4 is the label's own. Following copies x and z alone, so a target at {5, 3,
    // -1} puts the label at {5, 4, -1}.
    label->Owner()->SetPosition({0, 4, 0});
    host.Step();
    EXPECT_THAT(label->Owner()->Position(), Near(Vector3{0, 4, 0})) << "nothing followed yet";
    label->followTf = followed;
    followed->SetPosition({5, 3, -1});
    host.Step();
    EXPECT_THAT(label->Owner()->Position(), Near(Vector3{5, 4, -1}));
    // The label still refers to the destroyed object; it must notice that and stay where it last
    // was.
    Destroy(followed);
    host.Step(2);
    EXPECT_THAT(label->Owner()->Position(), Near(Vector3{5, 4, -1}));
}

class TutorialHandTest : public ScreensTest {
protected:
    Ref<TutorialHand> NewHand(std::vector<Vector3> points) {
        const Ref<TutorialHand> hand = NewObject("Hint")->Add<TutorialHand>();
        // Moves the owner 100 along x. A hand placed at the raw curve points, without the owner's
        // transform, would be 100 off.
        hand->Owner()->SetPosition({100, 0, 0});
        hand->handTf = hand->Owner()->AddChild("Hand");
        hand->points = std::move(points);
        return hand;
    }
};

TEST_F(TutorialHandTest, TheHandTakesTenSecondsFromOnePointOfTheCurveToTheNext) {
    // Corners 40 apart resample to points 10 apart; at 1 unit a second a step takes 10 s.
    const Ref<TutorialHand> hand = NewHand({{0, 0, 0}, {40, 0, 0}, {40, 40, 0}, {0, 40, 0}});
    host.input.elapsed = 0.25f;
    host.Step();
    // Stops the test here if the curve was not resampled, since the next line reads the first two
    // points.
    ASSERT_GE(hand->lis.size(), 8u);
    const Vector3 first = hand->lis[0], second = hand->lis[1];
    EXPECT_NEAR(Distance(first, second), 10, 0.5f);
    EXPECT_THAT(hand->handTf->Position(), Near(first + Vector3{100, 0, 0})) << "placed through its own transform";

    // The first step put the hand on the first point, so 5 s at 1 unit a second cover half of the
    // 10 units to the second, and the next 5 s the rest.
    host.StepSeconds(5);
    EXPECT_THAT(hand->handTf->Position(), Within(Vector3{100, 0, 0} + (first + second) * 0.5f, 0.05f));
    host.StepSeconds(5);
    EXPECT_THAT(hand->handTf->Position(), Within(Vector3{100, 0, 0} + second, 0.05f));

    // Past the last point it runs on from the first.
    const float loop = hand->spacing * static_cast<float>(hand->lis.size());
    EXPECT_THAT(hand->GetPoint(loop + 5), Near(hand->GetPoint(5)));
}

TEST_F(TutorialHandTest, NoPointsOrNoSpacingLeaveTheHandStill) {
    const Ref<TutorialHand> empty = NewHand({});
    empty->handTf->SetPosition({1, 2, 3});
    const Ref<TutorialHand> flat = NewHand({{0, 0, 0}, {40, 0, 0}, {40, 40, 0}});
    // With a spacing of 0 there is no distance to travel between points, so the hand must rest on
    // the first one. The hand without points has no curve at all and keeps the position it was
    // given.
    flat->spacing = 0;
    host.StepSeconds(2);
    EXPECT_THAT(empty->handTf->Position(), Near(Vector3{1, 2, 3}));
    EXPECT_TRUE(empty->lis.empty());
    EXPECT_THAT(flat->handTf->Position(), Near(flat->Owner()->TransformPoint(flat->lis.front())));
}

}  // namespace
}  // namespace tests
