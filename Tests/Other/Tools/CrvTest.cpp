#include "Other/Tools/Crv.h"

#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "Tests/Support/EngineTest.h"

namespace {

using engine::Vector3;
using testing::ElementsAre;
using tests::Near;

TEST(Crv, ResamplesAtEqualSpacing) {
    EXPECT_THAT(Crv::PntsSameDisBetPnts({{0, 0, 0}, {10, 0, 0}}, 3),
                ElementsAre(Vector3{0, 0, 0}, Vector3{3, 0, 0}, Vector3{6, 0, 0}, Vector3{9, 0, 0}, Vector3{10, 0, 0}));
    // The corner is cut: once (2, 0, 0) is within reach, the next step heads from (1.5, 0, 0) for (2, 2, 0).
    EXPECT_THAT(Crv::PntsSameDisBetPnts({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, 1.5f),
                ElementsAre(Vector3{0, 0, 0}, Near(Vector3{1.5f, 0, 0}),
                            Near(Vector3{1.5f + 0.5f * 1.5f / std::sqrt(4.25f), 2 * 1.5f / std::sqrt(4.25f), 0}),
                            Vector3{2, 2, 0}));
    EXPECT_THAT(Crv::PntsSameDisBetPnts({{1, 1, 1}}, 1), ElementsAre(Vector3{1, 1, 1}, Vector3{1, 1, 1}));
    EXPECT_TRUE(Crv::PntsSameDisBetPnts({}, 1).empty());
    EXPECT_THROW(Crv::PntsSameDisBetPnts({{0, 0, 0}, {1, 0, 0}}, 0), std::invalid_argument);
    EXPECT_THROW(Crv::PntsSameDisBetPnts({{0, 0, 0}, {1, 0, 0}}, -1), std::invalid_argument);
    EXPECT_FLOAT_EQ(Crv::PntsDis({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
    EXPECT_EQ(Crv::PntsDis({{5, 5, 5}}), 0);
}

TEST(Crv, BezierAndCatmullRomPassTheirEnds) {
    const Vector3 a{0, 0, 0}, b{1, 2, 0}, c{2, 2, 0}, d{3, 0, 0};
    EXPECT_THAT(Crv::QuadraticCurve(a, b, c, 0.5f), Near(Vector3{1, 1.5f, 0}));
    EXPECT_EQ(Crv::CubicCurve(a, b, c, d, 2), d);
    EXPECT_THAT(Crv::GetCatmullRomPosition(a, b, c, d, 0), Near(b));
    EXPECT_THAT(Crv::GetCatmullRomPosition(a, b, c, d, 1), Near(c));
    EXPECT_THAT(Crv::GetCatmullRomPosition(a, b, c, d, 0.5f), Near(Vector3{1.5f, 2.25f, 0}));

    const Crv::Points open = Crv::CatmullRomSpline({a, b, c, d}, 4, 0, false);
    ASSERT_EQ(open.size(), 5u);
    EXPECT_EQ(open.front(), b);
    EXPECT_EQ(open.back(), c);
    const Crv::Points closed = Crv::CatmullRomSpline({a, b, c}, 2, 0, true);
    ASSERT_EQ(closed.size(), 6u);
    EXPECT_EQ(closed[1], b);
    EXPECT_EQ(closed.back(), a);
    EXPECT_TRUE(Crv::CatmullRomSpline({a, b, c}, 4, 0, false).empty());
    EXPECT_TRUE(Crv::CatmullRomSpline({}, 4, 0, true).empty());

    const Crv::Points spaced = Crv::CatmullRomSpline({a, b, c, d}, 20, 0.25f, false);
    for (std::size_t i = 2; i < spaced.size() - 1; ++i)
        EXPECT_NEAR(engine::Distance(spaced[i - 1], spaced[i]), 0.25f, 1e-4f);
}

}  // namespace
