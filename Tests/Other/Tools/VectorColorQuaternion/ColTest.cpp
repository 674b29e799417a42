/*
 * Checks the colour helpers that work through hue, saturation and value, each on a scale of 0 to
 * 1, along with filling in unset colours and the named constants. Results that pass through a
 * conversion are compared with a tolerance, the rest exactly.
 */
#include "Other/Tools/VectorColorQuaternion/Col.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "Tests/Support/EngineTest.h"

namespace {

using engine::Color;
using tests::Near;

constexpr float kTolerance = 1e-4f;

TEST(Col, ShiftsHueSaturationAndValueWithClampOrWrap) {
    const Color red{1, 0, 0, 1};
    EXPECT_THAT(Col::Dh(red, 0.5f), Near(Color{0, 1, 1, 1}));
    const Color violet = Col::HsvRgb(0.8f, 1, 1);
    // 0.8 + 0.3 passes the end of the scale: clamped it stops at 1, which is red again, while
    // wrapped it comes round to 0.1.
    EXPECT_THAT(Col::Dh(violet, 0.3f), Near(red));
    EXPECT_NEAR(Col::H(Col::Dh(violet, 0.3f, true)), 0.1f, kTolerance);

    const Color dim = Col::HsvRgb(0.3f, 0.5f, 0.9f).WithAlpha(0.4f);
    // 0.9 + 0.2 wraps to 0.1; hue, saturation and alpha must come through unchanged.
    const Color wrapped = Col::Dv(dim, 0.2f, true);
    EXPECT_NEAR(Col::V(wrapped), 0.1f, kTolerance);
    EXPECT_NEAR(Col::H(wrapped), 0.3f, kTolerance);
    EXPECT_NEAR(Col::S(wrapped), 0.5f, kTolerance);
    EXPECT_FLOAT_EQ(wrapped.a, 0.4f);

    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // Grey has no saturation, so turning its hue changes nothing.
    EXPECT_THAT(Col::Dh(grey, 0.25f), Near(grey));
}

TEST(Col, KeepsWhatANegativeArgumentLeaves) {
    const Color c{0.2f, 0.4f, 0.6f, 0.8f};
    EXPECT_THAT(Col::H(c, -1), Near(c));
    EXPECT_THAT(Col::S(c, -1), Near(c));
    EXPECT_THAT(Col::V(c, -1), Near(c));
    EXPECT_THAT(Col::Hsva(c, -1, -1, -1, 2), Near(c.WithAlpha(2)));
    EXPECT_EQ(Col::Rgba(c, -1, 0.5f, -1), (Color{0.2f, 0.5f, 0.6f, 0.8f}));
    EXPECT_EQ(Col::A(c, 3), (Color{0.2f, 0.4f, 0.6f, 3}));
    EXPECT_NEAR(Col::V(Col::V(c, 1.5f)), 1, kTolerance);
    // The last argument lets the value exceed 1; without it, 2 is clamped to 1.
    EXPECT_THAT(Col::HsvRgb(0, 1, 2, true), Near(Color{2, 0, 0, 1}));
    EXPECT_THAT(Col::HsvRgb(0, 1, 2), Near(Color{1, 0, 0, 1}));
    EXPECT_THROW(Col::Hsv(c, 3), std::out_of_range);
}

TEST(Col, FillsOnlyUnsetColoursAndNamesTheWebColours) {
    Color unset, faint{0, 0, 0, 0.001f}, black{0, 0, 0, 1};
    Col::Def(unset, Col::red);
    Col::Def(faint, Col::red);
    Col::Def(black, Col::red);
    EXPECT_EQ(unset, Col::red);
    // Even an alpha of 0.001 counts as set, so the test for unset has no tolerance.
    EXPECT_EQ(faint, (Color{0, 0, 0, 0.001f}));
    EXPECT_EQ(black, Col::black);
    Color unsetLine;
    Col::DefBlack(unsetLine);
    EXPECT_EQ(unsetLine, (Color{0, 0, 0, 1}));

    EXPECT_EQ(Col::clear, Color{});
    EXPECT_EQ(Col::rebeccaPurple, Color::FromBytes(102, 51, 153));
    EXPECT_EQ(Col::gray, Col::grey);
    EXPECT_EQ(Col::cornflowerBlue, Color::FromBytes(100, 149, 237));
    EXPECT_EQ(Col::lightGoldenRodYellow, Color::FromBytes(250, 250, 210));
}

}  // namespace
