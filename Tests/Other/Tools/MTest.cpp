#include "Other/Tools/M.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

struct Case {
    const char* name;
    std::function<float()> result;
    float expected;
};

void ExpectAll(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const float result = c.result();
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(result)) << c.name << " gave " << result;
        } else {
            EXPECT_NEAR(result, c.expected, 1e-4f) << c.name;
        }
    }
}

TEST(M, WrapsPingPongsAndRounds) {
    ExpectAll({
        {"Rep(370, 360)", [] { return M::Rep(370, 360); }, 10},
        {"Rep(-10, 360)", [] { return M::Rep(-10, 360); }, 350},
        {"Rep(10, -360)", [] { return M::Rep(10, -360); }, -350},
        {"Rep(5, 0)", [] { return M::Rep(5, 0); }, M::NaN},
        {"Rep(10, 350, 710)", [] { return M::Rep(10, 350, 710); }, 370},
        {"RepIdx(-1, 5)", [] { return static_cast<float>(M::RepIdx(-1, 5)); }, 4},
        {"RepIdx(7, 5)", [] { return static_cast<float>(M::RepIdx(7, 5)); }, 2},
        {"PingPong(0, -255, 255)", [] { return M::PingPong(0, -255, 255); }, 0},
        {"PingPong(255, -255, 255)", [] { return M::PingPong(255, -255, 255); }, 255},
        {"PingPong(765, -255, 255)", [] { return M::PingPong(765, -255, 255); }, -255},
        {"PingPong(0, 0)", [] { return M::PingPong(1, 0); }, M::NaN},
        {"Round(2.5)", [] { return M::Round(2.5f); }, 2},
        {"Round(3.5)", [] { return M::Round(3.5f); }, 4},
        {"Round(-2.5)", [] { return M::Round(-2.5f); }, -2},
        {"Round(-3.5)", [] { return M::Round(-3.5f); }, -4},
        {"Round(2.4)", [] { return M::Round(2.4f); }, 2},
        {"Round(-2.6)", [] { return M::Round(-2.6f); }, -3},
        {"RoundInt(0.5)", [] { return static_cast<float>(M::RoundInt(0.5f)); }, 0},
        {"RoundInt(1.5)", [] { return static_cast<float>(M::RoundInt(1.5f)); }, 2},
        {"Truncate(-2.7)", [] { return M::Truncate(-2.7f); }, -2},
        {"Sgn(-2.2)", [] { return M::Sgn(-2.2f); }, -3},
        {"Sgn(2.2)", [] { return M::Sgn(2.2f); }, 3},
        {"SgnInt(-2.2)", [] { return static_cast<float>(M::SgnInt(-2.2f)); }, -3},
        {"BaseRound(7, 5, 1)", [] { return M::BaseRound(7, 5, 1); }, 6},
        {"BaseCeil(7, 5, 1)", [] { return M::BaseCeil(7, 5, 1); }, 11},
    });
    EXPECT_THROW(M::RepIdx(3, 0), std::out_of_range);
    EXPECT_THROW(M::RoundInt(3e9f), std::overflow_error);
    EXPECT_THROW(M::FloorInt(M::NaN), std::overflow_error);
}

TEST(M, ComparesClampsAndInterpolates) {
    ExpectAll({
        {"Near(5, 4, 6)", [] { return M::Near(5, 4, 6); }, 6},
        {"Clamp(5, 6, 4)", [] { return M::Clamp(5.0f, 6.0f, 4.0f); }, 6},
        {"Clamp(-3)", [] { return M::Clamp(-3.0f); }, -1},
        {"ClampIdx(9, 3)", [] { return static_cast<float>(M::ClampIdx(9, 3)); }, 2},
        {"Move(0, 10, 3)", [] { return M::Move(0, 10, 3); }, 3},
        {"Move(0, 2, 3)", [] { return M::Move(0, 2, 3); }, 2},
        {"Remap(5, 0, 10, 100, 200)", [] { return M::Remap(5, 0, 10, 100, 200); }, 150},
        {"Lerp(0, 10, 1.5)", [] { return M::Lerp(0, 10, 1.5f); }, 10},
        {"UncLerp(0, 10, 1.5)", [] { return M::UncLerp(0, 10, 1.5f); }, 15},
        {"InvLerp(10, 0, 12)", [] { return M::InvLerp(10, 0, 12); }, 0},
        {"InvLerp(10, 0, -1)", [] { return M::InvLerp(10, 0, -1); }, 1},
        {"InvLerp(10, 0, 2.5)", [] { return M::InvLerp(10, 0, 2.5f); }, 0.75f},
        {"SmoothStep(0, 10, 0.5)", [] { return M::SmoothStep(0, 10, 0.5f); }, 5},
        {"SuperLerp(0, 10, 20, 10, 25)", [] { return M::SuperLerp(0, 10, 20, 10, 25); }, 0},
        {"Min of nothing", [] { return M::Min(std::span<const float>()); }, 0},
        {"Max of 3, 9, 1",
         [] {
             return static_cast<float>(M::Max(std::vector<int>{3, 9, 1}));
         },
         9},
        {"DegLerp(0.5, 0 4 0)",
         [] {
             return M::DegLerp(0.5f, std::vector<float>{0, 4, 0});
         },
         2},
        {"DegLerp(2, 1 5 9)",
         [] {
             return M::DegLerp(2, std::vector<float>{1, 5, 9});
         },
         9},
        {"DegLerp of nothing", [] { return M::DegLerp(0.5f, {}); }, 0},
        {"Coserp(3, 8, 0)", [] { return M::Coserp(3, 8, 0); }, 3},
        {"Coserp(3, 8, 1)", [] { return M::Coserp(3, 8, 1); }, 8},
        {"SinLerp(3, 8, 1)", [] { return M::SinLerp(3, 8, 1); }, 3},
        {"SinLerp(3, 8, 0.5)", [] { return M::SinLerp(3, 8, 0.5f); }, 8},
        {"Sinerp(3, 8, 1)", [] { return M::Sinerp(3, 8, 1); }, 8},
        {"Berp(3, 8, 1)", [] { return M::Berp(3, 8, 7); }, 8},
        {"Atan2(1, 1)", [] { return M::Atan2(1, 1); }, 45},
        {"Acot(1)", [] { return M::Acot(1); }, 45},
        {"Sec(60)", [] { return M::Sec(60); }, 2},
    });
    EXPECT_TRUE(M::Apx(1e8f, 1e8f + 8));
    EXPECT_FALSE(M::Apx(1, 1.0001f));
    EXPECT_TRUE(M::Apx(0, M::Epsilon));
    EXPECT_TRUE(M::IsBet(5, 9, 1));
}

TEST(M, PowersRootsAndNumberTheory) {
    ExpectAll({
        {"Cbrt(-27)", [] { return M::Cbrt(-27); }, -3},
        {"NthRoot(-32, 5)", [] { return M::NthRoot(-32, 5); }, -2},
        {"NthRoot(-4, 2)", [] { return M::NthRoot(-4, 2); }, M::NaN},
        {"PowNeg1(3)", [] { return M::PowNeg1(3); }, -1},
        {"PowNeg1(0.5)", [] { return M::PowNeg1(0.5f); }, M::NaN},
        {"Log(8, 2)", [] { return M::Log(8, 2); }, 3},
        {"CloPow2(3)", [] { return static_cast<float>(M::CloPow2(3)); }, 4},
        {"CloPow2(5.9)", [] { return static_cast<float>(M::CloPow2(5.9f)); }, 4},
        {"NxtPow2(5)", [] { return static_cast<float>(M::NxtPow2(5)); }, 8},
        {"Permutation(5, 2)", [] { return M::Permutation(5, 2); }, 20},
        {"Combination(5, 2)", [] { return M::Combination(5, 2); }, 10},
        {"Prime(0)", [] { return static_cast<float>(M::Prime(0)); }, 2},
        {"Prime(4)", [] { return static_cast<float>(M::Prime(4)); }, 11},
        {"GCD(12, 18)", [] { return static_cast<float>(M::GCD(12, 18)); }, 6},
        {"GCD(0, 7)", [] { return static_cast<float>(M::GCD(0, 7)); }, 7},
        {"GCD(-12, 18)", [] { return static_cast<float>(M::GCD(-12, 18)); }, 6},
        {"GCD(-8, -12)", [] { return static_cast<float>(M::GCD(-8, -12)); }, 4},
        {"LCM(4, 6)", [] { return static_cast<float>(M::LCM(4, 6)); }, 12},
        {"Ck(0)", [] { return M::Ck(0); }, 273.15f},
        {"Fc(212)", [] { return M::Fc(212); }, 100},
    });
    EXPECT_TRUE(M::IsPow2(8.7f));
    EXPECT_FALSE(M::IsPow2(0));
    EXPECT_FALSE(M::IsPrime(1));
    EXPECT_TRUE(M::IsPrime(2));
    EXPECT_FALSE(M::IsPrime(9));
    std::vector<int> fibonacci;
    for (int n = 0; n <= 6; ++n) fibonacci.push_back(M::Fibonacci(n));
    EXPECT_THAT(fibonacci, testing::ElementsAre(0, 1, 1, 2, 3, 5, 8));
    EXPECT_EQ(M::Fibonacci(46), 1836311903);
    EXPECT_EQ(M::Factorial(12), 479001600);
    // 13! wraps as 32-bit arithmetic does.
    EXPECT_EQ(M::Factorial(13), static_cast<int>(6227020800ULL % 4294967296ULL));
    EXPECT_THROW(M::GCD(std::numeric_limits<int>::min(), 0), std::overflow_error);
    EXPECT_THROW(M::LCM(0, 0), std::invalid_argument);
}

TEST(M, SolvesQuadraticEquations) {
    const engine::Vector2 two = M::QuadraticEquation(1, -3, 2);
    EXPECT_FLOAT_EQ(two.x, 2);
    EXPECT_FLOAT_EQ(two.y, 1);
    const engine::Vector2 linear = M::QuadraticEquation(0, 2, -4);
    EXPECT_FLOAT_EQ(linear.x, 2);
    EXPECT_TRUE(std::isnan(linear.y));
    const engine::Vector2 none = M::QuadraticEquation(1, 0, 1);
    EXPECT_TRUE(std::isnan(none.x) && std::isnan(none.y));
}

}  // namespace
