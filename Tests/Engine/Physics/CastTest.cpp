/*
 * Checks what ray and sphere casts report: which collider, where, how far and in what order. The
 * tests place named shapes through the fixture's helpers and identify hits by their owner's name.
 * Rays give the nearest hit or none and skip colliders they start inside, while sphere casts list
 * what they start in first, at distance 0. Expected distances follow from the positions and sizes,
 * with unit boxes reaching 0.5 from their centre.
 */
#include "Engine/Physics/MeshCollider.h"
#include "PhysicsTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using CastTest = PhysicsTest;

// Keeps the order of the hits, which the callers compare as well.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    names.reserve(hits.size());
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->Owner()->name);
    return names;
}

TEST_F(CastTest, ARayHitsTheNearestColliderAsPlacedThisFrame) {
    Ref<Object> near = Box("Near", {0, 0, 5});
    Box("Far", {0, 0, 9});

    // The direction has length 2, yet the distance comes back as 4.5 in world units and not as
    // 2.25.
    const auto hit = Physics::Raycast({{0, 0, 0}, {0, 0, 2}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, near->Get<BoxCollider>());
    EXPECT_THAT(hit->point, Near(Vector3{0, 0, 4.5f}));
    EXPECT_THAT(hit->normal, Near(Vector3{0, 0, -1}));
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);

    // No step has run since; the cast still sees the move.
    near->SetPosition({0, 0, 20});
    EXPECT_EQ(Physics::Raycast({{0, 0, 0}, {0, 0, 1}})->collider->Owner()->name, "Far");
    // The near face of the far box is at 8.5, just beyond a reach of 8.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, 8));
    // A direction of zero length hits nothing.
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 0}}));
}

TEST_F(CastTest, ARayHitsTriggersAndBodiesButNotWhatItStartsInside) {
    Trigger("Zone", {0, 0, 3});
    Ball("Inside", {0, 0, 0}, 1);
    Ref<Object> body = Box("Body", {0, 0, 1.5f}, {4, 4, 1});
    Still(body);
    // Moved from in front of the zone to behind it. If the cast still used the old place, the
    // first ray would meet the body at 1.
    body->SetPosition({0, 0, 6});

    EXPECT_EQ(Physics::Raycast({{0, 0, 0}, {0, 0, 1}})->collider->Owner()->name, "Zone");
    const auto fromInsideZone = Physics::Raycast({{0, 0, 3}, {0, 0, 1}});
    ASSERT_TRUE(fromInsideZone);
    EXPECT_EQ(fromInsideZone->collider->Owner()->name, "Body");
    // The body is 1 deep, so its near face is at 5.5, which is 2.5 from the start.
    EXPECT_NEAR(fromInsideZone->distance, 2.5f, 1e-3f);
}

TEST_F(CastTest, LayerMasksChooseWhatACastSees) {
    Ref<Object> marker = Box("Cube", {0, 0, 8});
    marker->SetLayer(8);
    Box("Wall", {0, 0, 4});

    EXPECT_EQ(Physics::Raycast({{0, 0, 0}, {0, 0, 1}})->collider->Owner()->name, "Wall");
    // The mask holds one bit per layer. With only bit 8 set, the ray passes through the nearer
    // wall.
    EXPECT_EQ(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, Physics::kFarthestCast, 1u << 8)->collider->Owner()->name,
              "Cube");
    EXPECT_FALSE(Physics::Raycast({{0, 0, 0}, {0, 0, 1}}, Physics::kFarthestCast, 1u << 3));
    EXPECT_THAT(Names(Physics::SphereCastAll({0, 0, 0}, 0.5f, {0, 0, 1}, 20, 1u << 8)), ElementsAre("Cube"));
}

TEST_F(CastTest, CollidersFollowTheWorldScaleAndTheirCentre) {
    Ref<Object> parent = NewObject("Parent");
    parent->SetLocalScale({4, 4, 4});
    Ref<Object> box = parent->AddChild("Box", {0, 0, 2});
    box->Add<BoxCollider>()->SetCenter({0, 0, 0.5f});
    Ref<Object> ball = NewObject("Ball");
    ball->SetPosition({0, 10, 0});
    ball->Add<SphereCollider>()->SetRadius(1);
    // A sphere stays round and takes the largest scale: radius 1 times 3 puts its lowest point at
    // 10 - 3 = 7.
    ball->SetLocalScale({1, 3, 1});

    // The box's centre lies at z 10 in the world, 4 units deep.
    EXPECT_NEAR(Physics::Raycast({{0, 0, -10}, {0, 0, 1}})->distance, 18, 1e-3f);
    EXPECT_NEAR(Physics::Raycast({{0, 0, 0}, {0, 1, 0}}, 100, 1u)->distance, 7, 1e-3f);
    box->Get<BoxCollider>()->SetSize({1, 1, 0.5f});
    // A depth of 0.5 becomes 2 in the world, so the near face moves back to 9.
    EXPECT_NEAR(Physics::Raycast({{0, 0, -10}, {0, 0, 1}})->distance, 19, 1e-3f);
}

TEST_F(CastTest, AMeshColliderIsExactAndOneSidedWhenStatic) {
    auto mesh = std::make_shared<Mesh>();
    // One square facing −z, drawn clockwise as seen from there.
    mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    Ref<Object> wall = NewObject("Wall");
    wall->SetPosition({0, 0, 5});
    wall->Add<MeshCollider>()->SetMesh(mesh);

    const auto front = Physics::Raycast({{0.5f, 0.5f, 0}, {0, 0, 1}});
    ASSERT_TRUE(front);
    EXPECT_NEAR(front->distance, 5, 1e-3f);
    EXPECT_THAT(front->normal, Near(Vector3{0, 0, -1}));
    // From behind, the same square is not hit.
    EXPECT_FALSE(Physics::Raycast({{0.5f, 0.5f, 10}, {0, 0, -1}}));
    EXPECT_FALSE(Physics::Raycast({{1.5f, 0.5f, 0}, {0, 0, 1}}));

    // On a body it stands for its hull, which falls like any other shape.
    Ref<Object> plate = NewObject("Plate");
    plate->SetPosition({10, 0, 5});
    plate->Add<MeshCollider>()->SetMesh(mesh);
    plate->Add<Rigidbody>()->SetUseGravity(false);
    EXPECT_NEAR(Physics::Raycast({{10, 0, 0}, {0, 0, 1}})->distance, 5, 0.05f);

    // Now there are seven indices, not a multiple of three, and the last one points past the four
    // vertices.
    mesh->triangles.push_back(4);
    EXPECT_THROW(plate->Get<MeshCollider>()->SetMesh(mesh), std::invalid_argument);
}

TEST_F(CastTest, ASphereCastReportsWhatItStartsInThenEverythingOnItsWayNearestFirst) {
    Box("Ground", {0, -1, 0}, {10, 1, 10});
    Trigger("Zone", {0, 3, 0}, {1, 1, 1});
    Box("Roof", {0, 6, 0}, {3, 1, 3});
    Box("Aside", {5, 3, 0});
    Box("Above reach", {0, 20, 0});

    const std::vector<RaycastHit> hits = Physics::SphereCastAll({0, 0, 0}, 0.8f, {0, 1, 0}, 10);
    // The sphere reaches down to -0.8 and the ground's top is at -0.5, so they overlap at the
    // start. The box aside begins at x 4.5, and the highest one at 19.5 is above the 10.8 the
    // sphere can reach.
    EXPECT_THAT(Names(hits), ElementsAre("Ground", "Zone", "Roof"));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].distance, 0);
    // The distance is how far the centre travels, so the radius is taken off the gap to the
    // surface.
    EXPECT_NEAR(hits[1].distance, 2.5f - 0.8f, 0.05f);
    EXPECT_NEAR(hits[2].distance, 5.5f - 0.8f, 0.05f);
    EXPECT_THAT(hits[2].normal, Within(Vector3{0, -1, 0}, 0.01f));
    EXPECT_THAT(Names(Physics::SphereCastAll({0, 30, 0}, 1, {0, 1, 0}, 10)), IsEmpty());
}

TEST_F(CastTest, CastsNameTheColliderOfABodyThatTheyMeet) {
    Ref<Object> body = NewObject("Body");
    Still(body);
    body->Add<SphereCollider>();
    Ref<Object> arm = body->AddChild("Arm", {0, 0, 5});
    arm->Add<BoxCollider>();
    // The arm has no body of its own and belongs to its parent's, but its layer still counts for
    // itself: mask 1 below skips the arm and finds the sphere behind it.
    arm->SetLayer(2);

    const auto hit = Physics::Raycast({{0, 0, 10}, {0, 0, -1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, arm->Get<BoxCollider>());
    EXPECT_EQ(hit->collider->AttachedBody(), body->Get<Rigidbody>());
    EXPECT_EQ(Physics::Raycast({{0, 0, 10}, {0, 0, -1}}, 100, 1u)->collider, body->Get<SphereCollider>());
    // This ray starts inside the arm and ignores it, meeting the sphere's surface at 0.5. The
    // sphere cast from the same point lists the arm first.
    EXPECT_NEAR(Physics::Raycast({{0, 0, 5}, {0, 0, -1}})->distance, 4.5f, 1e-3f);
    EXPECT_THAT(Names(Physics::SphereCastAll({0, 0, 5}, 0.1f, {0, 0, -1}, 10)), ElementsAre("Arm", "Body"));
}

}  // namespace
}  // namespace tests
