/*
 * Checks the values that animation curves give between, at and outside their keys. Curves come
 * from the presets, from explicit keys with tangents, from plain points and from keys added one by
 * one, and each is then sampled by time. Expected values are worked out by hand or from the
 * smooth-step formula, with a small tolerance where rounding can enter.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <gtest/gtest.h>

namespace {

using engine::AnimationCurve;
using engine::Interpolation;
using engine::Keyframe;

// One row of the table: a curve, the time to sample and the value due there. The name is printed
// on failure.
struct Sample {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

TEST(AnimationCurveTest, PresetsAndClampingOutsideTheKeys) {
    // The cubic with flat ends that the ease preset should match: 0.25 gives 0.15625, so the ease
    // from 2 to 6 is at 2.625 a quarter of the way.
    const auto smoothStep = [](float s) { return 3 * s * s - 2 * s * s * s; };
    const Sample samples[] = {
        {"linear, middle", AnimationCurve::Linear(0, 0, 2, 4), 0.5f, 1},
        {"linear, before", AnimationCurve::Linear(0, 0, 2, 4), -1, 0},
        {"linear, after", AnimationCurve::Linear(0, 0, 2, 4), 3, 4},
        {"ease down, a quarter", AnimationCurve::EaseInOut(0, 1, 1, 0), 0.25f, 1 - smoothStep(0.25f)},
        {"ease down, 0.9", AnimationCurve::EaseInOut(0, 1, 1, 0), 0.9f, 1 - smoothStep(0.9f)},
        {"ease over a longer span", AnimationCurve::EaseInOut(1, 2, 3, 6), 1.5f, 2 + 4 * smoothStep(0.25f)},
        {"constant", AnimationCurve::Constant(0, 1, 0.7f), 0.4f, 0.7f},
        {"empty", AnimationCurve(), 0.5f, 0},
        {"one key", AnimationCurve({{1, 3}}), 10, 3},
    };
    for (const Sample& sample : samples) {
        EXPECT_NEAR(sample.curve.Evaluate(sample.time), sample.expected, 1e-5f) << sample.name;
    }
}

TEST(AnimationCurveTest, HermiteTangentsShapeTheSegment) {
    // A slope of 2 at both ends of a segment from 0 to 2 over 1 s is the straight line.
    const AnimationCurve straight({{0, 0, 0, 2}, {1, 2, 2, 0}});
    EXPECT_NEAR(straight.Evaluate(0.3f), 0.6f, 1e-5f);
    // Leaving steeply and arriving flat is ahead of the line early on.
    const AnimationCurve eager({{0, 0, 0, 4}, {1, 2, 0, 0}});
    // The straight line would be at 0.5 here; the cubic gives 0.5625 from the starting slope plus
    // 0.3125 from the end value, 0.875.
    EXPECT_GT(eager.Evaluate(0.25f), 0.5f);
    // An infinite tangent holds the value until the next key.
    const AnimationCurve stepped({{0, 1, 0, Keyframe::kStep}, {1, 5}});
    EXPECT_EQ(stepped.Evaluate(0.99f), 1);
    // The jump belongs to the later key: at exactly its time the new value already counts.
    EXPECT_EQ(stepped.Evaluate(1), 5);
}

TEST(AnimationCurveTest, ThroughPointsInEachInterpolation) {
    // Out of time order on purpose, since Through has to sort them to 0, 1, 2.
    const std::vector<std::pair<float, float>> points{{1, 10}, {0, 0}, {2, 0}};

    // The middle key takes the slope between its neighbours, the ends lie flat.
    const AnimationCurve smooth = AnimationCurve::Through({{0, 0}, {1, 10}, {2, 20}});
    EXPECT_FLOAT_EQ(smooth.Evaluate(1), 10);
    EXPECT_FLOAT_EQ(smooth.Keys()[1].inTangent, 10);
    EXPECT_FLOAT_EQ(smooth.Keys()[1].outTangent, 10);
    EXPECT_EQ(smooth.Keys().front().outTangent, 0);
    // Halfway to 10 is 5, less an eighth of the arriving slope of 10, which makes 3.75.
    EXPECT_NEAR(smooth.Evaluate(0.5f), 3.75f, 1e-5f) << "a flat start lags behind the straight line";

    const AnimationCurve linear = AnimationCurve::Through(points, Interpolation::Linear);
    EXPECT_NEAR(linear.Evaluate(0.5f), 5, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(1.75f), 2.5f, 1e-5f);

    const AnimationCurve step = AnimationCurve::Through(points, Interpolation::Step);
    EXPECT_EQ(step.Evaluate(0.9f), 0);
    EXPECT_EQ(step.Evaluate(1.5f), 10);
    // Length is the time of the last key, not the number of keys.
    EXPECT_EQ(step.Length(), 2);
}

TEST(AnimationCurveTest, AddKeyKeepsOrderAndReplacesTheSameTime) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
    curve.AddKey({0.5f, 3});
    curve.AddKey({2, 2});
    curve.AddKey({0.5f, 4});
    // Two keys from the preset plus 0.5 and 2; the second key at 0.5 replaces the first instead of
    // adding a fifth.
    ASSERT_EQ(curve.Keys().size(), 4u);
    EXPECT_EQ(curve.Keys()[1].value, 4);
    EXPECT_EQ(curve.Evaluate(0.5f), 4);
    EXPECT_EQ(curve.Length(), 2);
}

}  // namespace
