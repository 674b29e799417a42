/*
 * Checks the shared random generator for repeatable sequences, for the limits of its ranges and
 * shapes, and for noise that ignores the seed. Each test seeds first, so its outcome is the same
 * on every run.
 */
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

namespace Random = engine::Random;

// Mixes floats, an integer and a point in a sphere, so that one comparison of vectors covers
// several kinds of draw from the same seed.
std::vector<float> Draw(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<float> values;
    values.reserve(6);
    for (int i = 0; i < 5; ++i) values.push_back(Random::Value());
    values.push_back(static_cast<float>(Random::Range(0, 1000)));
    values.push_back(Random::InsideUnitSphere().x);
    return values;
}

TEST(RandomTest, ASeedGivesTheSameNumbersAgain) {
    EXPECT_EQ(Draw(42), Draw(42));
    EXPECT_NE(Draw(42), Draw(43));
}

TEST(RandomTest, IntegerRangesExcludeTheirUpperEnd) {
    Random::Seed(1);
    std::set<int> seen;
    // With 500 draws over five values, a missing value or a stray 3 would show in the set.
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(RandomTest, ValuesStayWithinTheirShapes) {
    Random::Seed(2);
    for (int i = 0; i < 500; ++i) {
        const float value = Random::Range(1.5f, 2.5f);
        ASSERT_GE(value, 1.5f);
        ASSERT_LE(value, 2.5f);
        ASSERT_LE(engine::Length(Random::InsideUnitCircle()), 1.0f);
        ASSERT_LE(engine::Length(Random::InsideUnitSphere()), 1.0f);
        ASSERT_NEAR(engine::Length(Random::OnUnitSphere()), 1.0f, 1e-5f);
        const engine::Quaternion q = Random::Rotation();
        // The dot product of a quaternion with itself is its squared length, which is 1 for a
        // rotation.
        ASSERT_NEAR(engine::Dot(q, q), 1.0f, 1e-5f);
    }
}

TEST(RandomTest, NoiseDependsOnThePointAlone) {
    Random::Seed(3);
    const float first = Random::Perlin(1.3f, 2.7f);
    // Another seed and an extra draw shift the generator's state, and the noise must still come
    // out exactly equal.
    Random::Seed(4);
    (void)Random::Value();
    EXPECT_EQ(Random::Perlin(1.3f, 2.7f), first);
    EXPECT_GE(first, 0.0f);
    EXPECT_LE(first, 1.0f);
}

}  // namespace
