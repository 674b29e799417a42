/*
 * Checks how a rigidbody moves its object and how moving the object moves the body: falling,
 * resting, frozen axes, teleports, kinematic pushes and the placement drawn between steps. Each
 * test builds a small scene, advances the host and reads positions and velocities back. Margins
 * allow for integration error where the simulation decides the result, while frozen axes and
 * resting bodies are compared exactly.
 */
#include "PhysicsTest.h"

namespace tests {
namespace {

using namespace engine;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, FallsUnderSettableGravityAndRestsOnTheGround) {
    // The slab is 1 thick and centred at -0.5, so its top lies at y = 0 and a unit crate resting
    // on it has its centre at 0.5.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    Ref<Object> crate = Box("Crate", {0, 3, 0});
    crate->Add<Rigidbody>();

    host.StepSeconds(0.5f);
    // Free fall for 0.5 s from rest, within a step's worth of integration.
    EXPECT_NEAR(crate->Position().y, 3 - 0.5f * 9.81f * 0.25f, 0.1f);
    // The whole fall from 3 to 0.5 takes about 0.71 s, so two more seconds leave time to land and
    // settle.
    host.StepSeconds(2);
    EXPECT_NEAR(crate->Position().y, 0.5f, 0.05f);

    // Asleep after a while, it wakes when what it rests on goes.
    host.StepSeconds(3);
    Ref<BoxCollider> floor = FindObject("Ground")->Get<BoxCollider>();
    // In 0.2 s a woken crate falls about 0.2, from 0.5 to about 0.3, which is under the 0.4 limit.
    // A crate that slept on would stay at 0.5.
    floor->SetEnabled(false);
    host.StepSeconds(0.2f);
    EXPECT_LT(crate->Position().y, 0.4f);
    floor->SetEnabled(true);

    // Gravity is changed while the scene runs. Pointing up, it must carry the crate from below its
    // rest height to above it.
    Physics::SetGravity({0, 9.81f, 0});
    host.StepSeconds(0.5f);
    EXPECT_GT(crate->Position().y, 0.5f);
}

TEST_F(RigidbodyTest, WithoutGravityAVelocityCarriesOn) {
    Ref<Object> crate = Box("Crate", {0, 0, 0});
    Ref<Rigidbody> body = Still(crate);
    body->SetVelocity({2, 0, 0});
    host.StepSeconds(1);
    // Two units a second for one second end at x = 2. The margin of 0.05 is a little more than the
    // 0.04 covered in one step of 0.02 s.
    EXPECT_THAT(crate->Position(), Within(Vector3{2, 0, 0}, 0.05f));
    EXPECT_THAT(body->Velocity(), Near(Vector3{2, 0, 0}));
}

TEST_F(RigidbodyTest, FrozenAxesDiscardVelocityThatAScriptSets) {
    // The constraints, then what they must leave of the velocity {3, -0.2, 4} and the angular
    // velocity {90, 90, 90}.
    struct Case {
        Freeze freeze;
        Vector3 velocity;
        Vector3 angularVelocity;
    };
    // The first row loses only y of the velocity but all of the spin, and the second row is the
    // reverse. The third keeps the spin about y alone, and the last shows that nothing is lost
    // when no axis is frozen.
    const Case cases[] = {
        {Freeze::PositionY | Freeze::Rotation, {3, 0, 4}, {0, 0, 0}},
        {Freeze::Position, {0, 0, 0}, {90, 90, 90}},
        {Freeze::RotationX | Freeze::RotationZ, {3, -0.2f, 4}, {0, 90, 0}},
        {Freeze::None, {3, -0.2f, 4}, {90, 90, 90}},
    };
    for (const Case& c : cases) {
        Ref<Object> crate = Box("Crate", {0, 0, 0});
        Ref<Rigidbody> body = crate->Add<Rigidbody>();
        // Constraints are set first and the velocities are read back before any step, so the
        // frozen parts must be gone without waiting for the simulation.
        body->SetConstraints(c.freeze);
        body->SetVelocity({3, -0.2f, 4});
        body->SetAngularVelocity({90, 90, 90});
        EXPECT_THAT(body->Velocity(), Near(c.velocity));
        EXPECT_THAT(body->AngularVelocity(), Near(c.angularVelocity));
        // Gravity does not move a frozen axis either.
        host.Step(5);
        if (Has(c.freeze, Freeze::PositionY)) {
            EXPECT_EQ(crate->Position().y, 0);
        }
        if (Has(c.freeze, Freeze::RotationX)) {
            EXPECT_EQ(crate->Rotation().x, 0);
        }
        // Destruction takes effect at the end of a frame. The extra step removes this crate before
        // the next case puts its own in the same place.
        Destroy(crate);
        host.Step();
    }
}

TEST_F(RigidbodyTest, MovingTheObjectOrItsParentTeleportsTheBody) {
    Ref<Object> holder = NewObject("Holder");
    Ref<Object> crate = Box("Crate", {0, 0, 0});
    crate->SetParent(holder);
    Ref<Rigidbody> body = Still(crate);
    body->SetVelocity({1, 0, 0});
    host.Step();

    // The teleport replaces the position but keeps the velocity, so one step at 1 unit a second
    // adds 0.02 and x becomes 10.02.
    crate->SetPosition({10, 0, 0});
    host.Step();
    EXPECT_THAT(crate->Position(), Within(Vector3{10.02f, 0, 0}, 1e-3f));
    // Moving the parent shifts the crate's world position by 5 in y. The body must take that over
    // and still add its 0.02 in x.
    holder->SetPosition({0, 5, 0});
    host.Step();
    EXPECT_THAT(crate->Position(), Within(Vector3{10.04f, 5, 0}, 1e-3f));
    EXPECT_THAT(body->Velocity(), Near(Vector3{1, 0, 0}));
}

TEST_F(RigidbodyTest, AKinematicBodyPushesAndIsNotPushedNorFalls) {
    Ref<Object> pusher = Box("Pusher", {-2, 0, 0});
    Ref<Rigidbody> kinematic = pusher->Add<Rigidbody>();
    kinematic->SetKinematic(true);
    Ref<Object> crate = Box("Crate", {0, 0, 0});
    Still(crate);

    // The target comes from the step number instead of a running sum, so step 50 gives -2 + 2.5 =
    // 0.5. It is set before each step, which then carries the pusher 0.05 further.
    for (int step = 1; step <= 50; ++step) kinematic->MovePosition({-2 + step * 0.05f, 0, 0}), host.Step();
    EXPECT_THAT(pusher->Position(), Within(Vector3{0.5f, 0, 0}, 1e-3f));
    // The pusher's right face ends at x = 1, so a unit crate that was pushed ahead has its centre
    // near 1.5 or beyond. The limit of 1.2 leaves room for some overlap.
    EXPECT_GT(crate->Position().x, 1.2f);

    // Freed, it falls as the demolished pieces do.
    kinematic->SetKinematic(false);
    host.StepSeconds(0.5f);
    // Gravity was never switched off for this body. Half a second of free fall from y = 0 covers
    // about 1.2.
    EXPECT_LT(pusher->Position().y, -0.5f);
}

/// Counts the notices that its object moved, reading the placement back after each.
struct MoveCounter : Component {
    void OnMoved() override { ++moves; }
    int moves = 0;
};

TEST_F(RigidbodyTest, RestingBodiesAreNotWrittenBack) {
    Box("Ground", {0, -0.5f, 0}, {100, 1, 100});
    std::vector<Ref<Object>> crates;
    // Ten rows of twenty unit crates stand 2 apart, so no crate touches another. They start at y =
    // 0.5, already resting on the slab.
    for (int i = 0; i < 200; ++i) {
        Ref<Object> crate = Box("Crate", {static_cast<float>(i % 20) * 2 - 20, 0.5f, static_cast<float>(i / 20) * 2});
        crate->Add<Rigidbody>();
        crates.push_back(crate);
    }
    // The crates get time to settle before the counters are added, so that movement from settling
    // is not counted.
    host.StepSeconds(4);
    std::vector<Ref<MoveCounter>> counters;
    for (const Ref<Object>& crate : crates) {
        counters.push_back(crate->Add<MoveCounter>());
        (void)crate->Position();
    }
    host.Step(20);
    int moves = 0;
    for (const Ref<MoveCounter>& counter : counters) moves += counter->moves;
    // A single notice for each crate in each frame would already make 200 * 20 = 4000.
    EXPECT_EQ(moves, 0);
}

TEST_F(RigidbodyTest, IsDrawnBetweenTheLastTwoSteps) {
    Ref<Object> crate = Box("Crate", {0, 0, 0});
    Ref<Object> mesh = crate->AddChild("Mesh", {0, 1, 0});
    Ref<Rigidbody> body = Still(crate);
    body->SetVelocity({1, 0, 0});
    Ref<Object> still = Box("Still", {5, 0, 0});
    host.Step(2);

    Physics& physics = Physics::Current();
    // A 30 ms frame leaves half a step owed: the picture lies halfway between the last two steps.
    host.input.elapsed = 0.03f;
    host.Step();
    // The last step covered 0.02 at 1 unit a second, so halfway back from the simulated position
    // is 0.01.
    const float drawnX = crate->Position().x - 0.01f;
    EXPECT_THAT(physics.DrawnMatrix(*crate).value().Origin(), Within(Vector3{drawnX, 0, 0}, 1e-4f));
    // The mesh has no body of its own and must follow the drawn placement of its parent, 1 above
    // it.
    EXPECT_THAT(physics.DrawnMatrix(*mesh).value().Origin(), Within(Vector3{drawnX, 1, 0}, 1e-4f));
    // Without a body there is nothing to blend, and the result is empty.
    EXPECT_FALSE(physics.DrawnMatrix(*still));

    // A teleport empties the result at once, before another step. Blending would show the crate
    // sweeping from its old place to the new one.
    crate->SetPosition({-3, 0, 0});
    EXPECT_FALSE(physics.DrawnMatrix(*crate));
}

}  // namespace
}  // namespace tests
