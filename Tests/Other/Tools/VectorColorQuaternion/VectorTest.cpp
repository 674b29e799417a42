/*
 * Checks the static vector, rotation and transform helpers against results worked out by hand.
 * Exact comparison is used where the arithmetic leaves no rounding, and Near where roots or
 * trigonometry come in. The edge cases matter as much as the ordinary ones: empty lists, zero
 * vectors, zero divisors and factors outside 0 to 1 each have a fixed outcome that callers can
 * rely on.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>

#include "Engine/Scene/Scene.h"
#include "Other/Tools/VectorColorQuaternion/Q.h"
#include "Other/Tools/VectorColorQuaternion/Tf.h"
#include "Other/Tools/VectorColorQuaternion/Vector2.h"
#include "Other/Tools/VectorColorQuaternion/Vector2Int.h"
#include "Other/Tools/VectorColorQuaternion/Vector3.h"
#include "Other/Tools/VectorColorQuaternion/Vector3Int.h"
#include "Other/Tools/VectorColorQuaternion/Vector4.h"
#include "Tests/Support/EngineTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using tests::Near;

TEST(VectorClasses, NameTheirConstantsBySign) {
    // One letter per component: p is 1, z is 0 and n is -1, so pzn reads (1, 0, -1).
    EXPECT_EQ(V3::pzn, (Vector3{1, 0, -1}));
    EXPECT_EQ(V4::nzpz, (engine::Vector4{-1, 0, 1, 0}));
    EXPECT_EQ(V3I::f, (engine::Vector3Int{0, 0, 1}));
    EXPECT_EQ(V2::np, (engine::Vector2{-1, 1}));
    EXPECT_EQ(V3::zzz, V3::O);
    EXPECT_EQ(V3::ppp, V3::I);
    EXPECT_TRUE(std::isinf(V2::negInf.y) && V2::negInf.y < 0);
}

TEST(VectorClasses, ReplaceComponentsAndWorkPerComponent) {
    EXPECT_EQ(V3::Xz({1, 2, 3}, 7, 9), (Vector3{7, 2, 9}));
    EXPECT_EQ(V4::Yzw({1, 2, 3, 4}, 5, 6, 7), (engine::Vector4{1, 5, 6, 7}));
    EXPECT_EQ(V2I::Y({1, 2}, 5), (engine::Vector2Int{1, 5}));
    EXPECT_EQ(V3::Mul({1, 2, 3}, {2, 2, -1}), (Vector3{2, 4, -3}));
    // Integer division drops the fraction towards zero, so -7 / 2 gives -3 and not -4.
    EXPECT_EQ(V2I::Div({7, -7}, {2, 2}), (engine::Vector2Int{3, -3}));
    // The negated minimum does not fit in an int, and plain division would be undefined; the
    // helper has to return the minimum itself.
    EXPECT_EQ(V3I::Div({std::numeric_limits<int>::min(), 4, 5}, {-1, 4, 5}),
              (engine::Vector3Int{std::numeric_limits<int>::min(), 1, 1}));
    // A zero divisor throws for integers, while the float version below follows IEEE rules and
    // gives infinity.
    EXPECT_THROW(V2I::Div({1, 1}, {1, 0}), std::invalid_argument);
    EXPECT_TRUE(std::isinf(V2::Div({1, 1}, {0, 1}).x));
}

TEST(V3, MovesAndInterpolates) {
    const Vector3 a{0, 0, 0}, b{3, 4, 0};
    EXPECT_EQ(V3::Move(a, b, 5), b);
    EXPECT_EQ(V3::Move(b, b, 1), b);
    // The points are 5 apart, so a step of 1 covers a fifth of the way: (0.6, 0.8, 0). A negative
    // step moves away from the target by the same amount.
    EXPECT_THAT(V3::Move(a, b, 1), Near(Vector3{0.6f, 0.8f, 0}));
    EXPECT_THAT(V3::Move(a, b, -1), Near(Vector3{-0.6f, -0.8f, 0}));
    EXPECT_EQ(V3::Lerp(a, b, -1), a);
    EXPECT_EQ(V3::Lerp(a, b, 2), b);
    // Unlike Lerp, the factor is not clamped: 1 + 2 * (1, 2, 3) gives (3, 5, 7).
    EXPECT_EQ(V3::UnLerp({1, 1, 1}, {2, 3, 4}, 2), (Vector3{3, 5, 7}));
    const Vector3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 8};
    EXPECT_THAT(V3::DegLerp(0.3f, std::vector{p0, p2}), Near(V3::Lerp(p0, p2, 0.3f)));
    // Three points make a quadratic Bezier curve, whose weights at 0.5 are 0.25, 0.5 and 0.25.
    EXPECT_THAT(V3::DegLerp(0.5f, std::vector{p0, p1, p2}), Near(p0 * 0.25f + p1 * 0.5f + p2 * 0.25f));
    EXPECT_EQ(V3::DegLerp(0.5f, {}), Vector3{});
    // Direction and length are blended separately: halfway between lengths 2 and 4 is 3, and at 45
    // degrees each component is 3 * sqrt(0.5), which equals sqrt(4.5).
    EXPECT_THAT(V3::Slerp({2, 0, 0}, {0, 0, 4}, 0.5f), Near(Vector3{std::sqrt(4.5f), 0, std::sqrt(4.5f)}));
    EXPECT_THAT(V3::Slerp({1, 0, 0}, {-2, 0, 0}, 1), Near(Vector3{-2, 0, 0}));
    // The angle limit is in radians and the last argument limits the change in length: the vector
    // turns 45 of the 90 degrees and grows from 1 to 1.5, not to 3.
    EXPECT_THAT(V3::Rot({1, 0, 0}, {0, 0, 3}, M_PI / 4, 0.5f),
                Near(Vector3{std::sqrt(0.5f), 0, std::sqrt(0.5f)} * 1.5f));
}

TEST(V3, MeasuresProjectsAndReduces) {
    EXPECT_EQ(V3::Mul({}), Vector3{});
    EXPECT_EQ(V3::Mul(std::vector<Vector3>{{1, 2, 3}}), (Vector3{1, 2, 3}));
    EXPECT_EQ(V3::Mul(std::vector<Vector3>{{1, 2, 3}, {2, 2, 2}, {0.5f, 1, -1}}), (Vector3{1, 4, -6}));
    Vector3 min{9, 9, 9}, max{-9, -9, -9};
    // An empty list must leave both results as the caller set them.
    V3::LisMinMax({}, min, max);
    EXPECT_EQ(min, (Vector3{9, 9, 9}));
    V3::LisMinMax(std::vector<Vector3>{{1, 5, -2}, {3, -1, 0}}, min, max);
    EXPECT_EQ(min, (Vector3{1, -1, -2}));
    EXPECT_EQ(max, (Vector3{3, 5, 0}));
    // A vector this short has no dependable direction, so it becomes zero instead of being scaled
    // up to length 1.
    EXPECT_EQ(V3::Nor({0, 0, 1e-6f}), Vector3{});
    EXPECT_EQ(V3::Ang({}, {1, 0, 0}), 0);
    EXPECT_NEAR(V3::Ang({1, 0, 0}, {-1, 1, 0}), 135, 1e-3f);
    EXPECT_NEAR(V3::SignAng({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-3f);
    EXPECT_EQ(V3::Project({3, 4, 5}, {}), Vector3{});
    EXPECT_THAT(V3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), Near(Vector3{3, 0, 5}));
    EXPECT_THAT(V3::Reflect({1, -1, 0}, {0, 1, 0}), Near(Vector3{1, 1, 0}));
    // The two corners need not be ordered: x runs from 2 down to 0 here. The bounds count as
    // inside, as z shows.
    EXPECT_TRUE(V3::IsBet({1, 2, 3}, {2, 0, 3}, {0, 4, 3}));
    EXPECT_EQ(V3::Clamp({5, -5, 0}, {0, 0, 0}, {1, 1, 1}), (Vector3{1, 0, 0}));
    Vector3 nor{0, 0, 2}, tangent{1, 0, 1}, binor{1, 1, 1};
    // Each vector loses its share along the ones before it, so the argument order matters: the
    // tangent drops its z part, and the last one keeps only y.
    V3::OrthoNor(nor, tangent, binor);
    EXPECT_THAT(nor, Near(Vector3{0, 0, 1}));
    EXPECT_THAT(tangent, Near(Vector3{1, 0, 0}));
    EXPECT_THAT(binor, Near(Vector3{0, 1, 0}));
}

TEST(Q, TurnsByTheEngineConventions) {
    const Quaternion q = Q::Euler(10, 90, 0);
    EXPECT_EQ(Q::Ang(q, q), 0);
    EXPECT_NEAR(Q::Ang(Q::O, Q::Euler(0, 90, 0)), 90, 1e-3f);
    EXPECT_THAT(Q::Euler(0, 90, 0) * V3::f, Near(V3::r));
    EXPECT_THAT(Q::LookRot(V3::r) * V3::f, Near(V3::r));
    EXPECT_THAT(Q::Inv(q) * (q * Vector3{1, 2, 3}), Near(Vector3{1, 2, 3}));
    // The third argument caps the turn in degrees, so 30 of the 90 are made.
    EXPECT_NEAR(Q::Ang(Q::Rot(Q::O, Q::Euler(0, 90, 0), 30), Q::O), 30, 1e-3f);
    // Twice a 40 degree turn gives 80 here, whereas Slerp below stops at the target's 40.
    EXPECT_NEAR(Q::Ang(Q::UnSlerp(Q::O, Q::Euler(0, 40, 0), 2), Q::O), 80, 1e-2f);
    EXPECT_NEAR(Q::Ang(Q::Slerp(Q::O, Q::Euler(0, 40, 0), 2), Q::O), 40, 1e-2f);
}

class TfTest : public tests::EngineTest {};

TEST_F(TfTest, PlacesPointsAndReadsObjects) {
    const Tf none;
    EXPECT_EQ(none.t, Vector3{});
    EXPECT_EQ(none.s, (Vector3{1, 1, 1}));
    EXPECT_EQ(Tf(Vector3{1, 2, 3}, Q::O).r, Vector3{});
    EXPECT_EQ(Tf(1, 2, 3).t, (Vector3{1, 2, 3}));

    const Tf tf(Vector3{1, 2, 3}, Vector3{0, 90, 0}, Vector3{2, 1, 1});
    EXPECT_EQ(Tf::Pnt(tf, {}), tf.t);
    EXPECT_THAT(Tf::Pnt(tf, {0, 0, 1}), Near(Vector3{2, 2, 3}));
    // Scale comes first, then rotation, then position: (1, 0, 0) becomes (2, 0, 0), turns to (0,
    // 0, -2) and lands on (1, 2, 1).
    EXPECT_THAT(Tf::Pnt(tf, {1, 0, 0}), Near(Vector3{1, 2, 1}));
    EXPECT_THAT(Tf::InvPnt(tf, Tf::Pnt(tf, {4, -5, 6})), Near(Vector3{4, -5, 6}));
    EXPECT_THAT(Tf::Rot(Vector3{0, 90, 0}, {0, 0, 2}), Near(Vector3{2, 0, 0}));
    EXPECT_THAT(Tf::Dir(Vector3{0, 0, 90}, {1, 0, 0}), Near(Vector3{0, 1, 0}));
    EXPECT_EQ(Tf::RotAround(tf, {5, 5, 5}, {0, 1, 0}, 0), tf.t);
    // The offset from the pivot is (0, 2, 3); a quarter turn about y makes it (3, 2, 0), and
    // adding the pivot back gives (4, 2, 0).
    EXPECT_THAT(Tf::RotAround(tf, {1, 0, 0}, {0, 1, 0}, 90), Near(Vector3{4, 2, 0}));

    engine::Ref<engine::Object> parent = engine::NewObject("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 2});
    engine::Ref<engine::Object> child = parent->AddChild("child", {1, 0, 0});
    child->SetLocalEulerAngles({0, 45, 0});
    const Tf local(child), world(child, engine::Space::World);
    EXPECT_EQ(local.t, (Vector3{1, 0, 0}));
    EXPECT_THAT(local.r, Near(Vector3{0, 45, 0}));
    // The parent's scale stretches the child's offset: 10 + 2 * 1 = 12.
    EXPECT_THAT(world.t, Near(Vector3{12, 0, 0}));
    EXPECT_THAT(world.s, Near(Vector3{2, 2, 2}));
}

}  // namespace
