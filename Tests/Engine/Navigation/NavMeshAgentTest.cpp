/*
 * Drives agents over baked floors by stepping the host and checks where they end up, how fast they
 * go and how often they warn. The fixture places a 30 by 30 floor, so positions up to nearly 15
 * from the origin are walkable. Tests spawn an agent, give it a destination, step, and then change
 * something under way: the data, the transform, the flags or the path. Several of them set no new
 * destination afterwards, which shows that the agent kept the old one.
 */
#include "Engine/Navigation/NavMeshAgent.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Scene/Scene.h"
#include "Ground.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class NavMeshAgentTest : public EngineTest {
protected:
    // The members are initialised before this body runs, so the listener already counts warnings
    // raised while the floor is baked and placed.
    NavMeshAgentTest() { floor = NavMesh::Add(Bake({Floor(30, 30)})); }

    static Ref<NavMeshAgent> Spawn(Vector3 position, Ref<Object> parent = {}) {
        const Ref<Object> walker = parent ? parent->AddChild("Walker") : NewObject("Walker");
        // The object is put in place before the agent is added, so the component never sees the
        // object at its initial position.
        walker->SetPosition(position);
        return walker->Add<NavMeshAgent>();
    }

    static Vector3 At(const Ref<NavMeshAgent>& agent) { return agent->Owner()->Position(); }

    [[nodiscard]] bool WalkUntilAt(const Ref<NavMeshAgent>& agent, Vector3 target, float tolerance = 0.15f) {
        return host.StepUntil([&] { return Distance(At(agent), target) < tolerance; });
    }

    NavMeshInstance floor;
    int warnings = 0;
    LogListener listener{[this](const LogMessage& message) { warnings += message.type == LogType::Warning; }};
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationFacingTheWayItGoes) {
    const Ref<NavMeshAgent> agent = Spawn({-10, 0.5f, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    // Reaching 3.5 at 8 per second squared takes 0.4375 s and covers about 0.77. The remaining
    // 0.5625 s at full speed adds about 1.97, which gives the 2.73 expected below.
    host.StepSeconds(1);

    // Up to speed after 3.5 / 8 s, then at speed.
    EXPECT_THAT(At(agent), Within(Vector3{-10 + 2.73f, 0, 0}, 0.2f));
    EXPECT_THAT(agent->Velocity(), Within(Vector3{agent->speed, 0, 0}, 0.2f));
    EXPECT_THAT(agent->Owner()->Forward(), Within(kRight, 0.05f));
    EXPECT_TRUE(agent->HasPath());
    EXPECT_NEAR(agent->RemainingDistance(), Distance(At(agent), Vector3{10, 0, 0}), 0.01f);

    ASSERT_TRUE(WalkUntilAt(agent, {10, 0, 0}, 0.05f));
    host.StepSeconds(1);
    EXPECT_THAT(At(agent), Within(Vector3{10, 0, 0}, 0.05f));
    EXPECT_THAT(agent->Velocity(), Within(Vector3{}, 0.05f));
    // Arriving does not clear the path; ResetPath does.
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(warnings, 0);
}

TEST_F(NavMeshAgentTest, GoesRoundABakedObstacle) {
    NavMesh::Remove(floor);
    NavMesh::Add(Bake({Floor(30, 30), Block({0, 0, 0}, {1, 2, 12})}));
    const Ref<NavMeshAgent> agent = Spawn({-5, 0, 0});
    agent->SetDestination({5, 0, 0});
    host.Step();
    // The straight line is 10 long. Even hugging the bare corners of the wall takes 7.5 + 1 + 7.5
    // = 16, so more than 14 means the path leads round it.
    EXPECT_GT(agent->RemainingDistance(), 14);

    bool enteredWall = false;
    ASSERT_TRUE(host.StepUntil([&] {
        const Vector3 p = At(agent);
        // Gathered over all steps, so that even a single step inside counts. Across the wall the
        // agent's radius is added to the half thickness; along it only the wall's own half length
        // of 6 is used.
        enteredWall |= std::abs(p.x) < 0.5f + agent->radius && std::abs(p.z) < 6;
        return Distance(p, Vector3{5, 0, 0}) < 0.15f;
    }));
    EXPECT_FALSE(enteredWall);
}

TEST_F(NavMeshAgentTest, AgentsGoRoundEachOther) {
    const Ref<NavMeshAgent> east = Spawn({-6, 0, 0});
    // The small shift in z keeps the two from meeting exactly head-on.
    const Ref<NavMeshAgent> west = Spawn({6, 0, 0.05f});
    east->SetDestination({6, 0, 0});
    west->SetDestination({-6, 0, 0});

    // Larger than the 12 or so they start apart, so the first step replaces it.
    float closest = 100;
    ASSERT_TRUE(host.StepUntil([&] {
        closest = std::min(closest, Distance(At(east), At(west)));
        return Distance(At(east), Vector3{6, 0, 0}) < 0.3f && Distance(At(west), Vector3{-6, 0, 0}) < 0.3f;
    }));
    // They step aside in time: bodies that only touched would be pushed apart at 1 m, the sum of their radii.
    EXPECT_GT(closest, 1.2f);
}

TEST_F(NavMeshAgentTest, WithoutDataItStandsStillWarnsOnceAndWalksWhenDataComes) {
    const Vector3 start{100, 0, 100};
    const Ref<NavMeshAgent> agent = Spawn(start);
    // The call fails as the fixture's floor ends at 15, far from here. The destination is
    // remembered all the same: the agent walks to the later one once data arrives, with no further
    // call.
    EXPECT_FALSE(agent->SetDestination(start + Vector3{0, 0, 5}));
    host.StepSeconds(2);
    agent->SetDestination(start + Vector3{0, 0, 6});
    host.StepSeconds(1);

    EXPECT_EQ(At(agent), start);
    EXPECT_FALSE(agent->IsOnNavMesh());
    EXPECT_EQ(agent->Velocity(), Vector3{});
    // Two failed destinations and three seconds of standing give one warning in total.
    EXPECT_EQ(warnings, 1);

    NavMesh::Add(Bake({Floor(20, 20)}), start);
    EXPECT_TRUE(WalkUntilAt(agent, start + Vector3{0, 0, 6}));
    EXPECT_EQ(warnings, 1);
}

TEST_F(NavMeshAgentTest, RemovingTheDataUnderAWalkingAgentStopsIt) {
    const Ref<NavMeshAgent> agent = Spawn({-10, 0, 0});
    agent->SetDestination({10, 0, 0});
    host.StepSeconds(1);
    // This takes the fixture's floor as well, so no data is left anywhere.
    NavMesh::RemoveAll();
    host.Step();
    const Vector3 stopped = At(agent);
    host.StepSeconds(1);

    EXPECT_EQ(At(agent), stopped);
    // After one second it had come to about -7.3, so it stopped where it was and did not slide on
    // to its goal.
    EXPECT_LT(stopped.x, -5);
    EXPECT_EQ(warnings, 1);
}

TEST_F(NavMeshAgentTest, MovingItOrItsParentTeleportsItAndItKeepsItsDestination) {
    for (const bool byParent : {false, true}) {
        SCOPED_TRACE(byParent ? "parent" : "object");
        const Ref<Object> carrierShop = NewObject("Shop");
        const Ref<NavMeshAgent> agent = Spawn({-10, 0, 0}, carrierShop);
        agent->SetDestination({10, 0, 0});
        host.StepSeconds(1);

        // The parent is neither turned nor scaled, so moving it by 8 along z brings the agent to
        // the same point as setting its position directly.
        const Vector3 jumped = At(agent) + Vector3{0, 0, 8};
        if (byParent) {
            carrierShop->Translate({0, 0, 8});
        } else {
            agent->Owner()->SetPosition(jumped);
        }
        host.Step();
        // The agent may already walk on during this step, hence the tolerance.
        EXPECT_THAT(At(agent), Within(jumped, 0.15f));

        EXPECT_TRUE(WalkUntilAt(agent, {10, 0, 0}));
        // Both rounds use the same start and goal, so the first agent must be gone before the
        // second one is spawned.
        Destroy(carrierShop);
        host.Step();
    }
}

TEST_F(NavMeshAgentTest, StoppingDistanceAndIsStoppedHaltItShortOfItsDestination) {
    const Ref<NavMeshAgent> agent = Spawn({-10, 0, 0});
    agent->stoppingDistance = 3;
    agent->SetDestination({10, 0, 0});
    host.StepSeconds(10);
    // 3 short of the destination at 10.
    EXPECT_NEAR(At(agent).x, 7, 0.5f);
    EXPECT_THAT(agent->Velocity(), Within(Vector3{}, 0.01f));

    agent->stoppingDistance = 0;
    agent->SetDestination({-10, 0, 0});
    host.StepSeconds(1);
    agent->isStopped = true;
    // One second to brake, after which the position has to stay exactly the same.
    host.StepSeconds(1);
    const Vector3 halted = At(agent);
    host.StepSeconds(1);
    EXPECT_EQ(At(agent), halted);
    // Unlike ResetPath, isStopped keeps the path, so clearing the flag is enough to walk on.
    EXPECT_TRUE(agent->HasPath());

    agent->isStopped = false;
    EXPECT_TRUE(WalkUntilAt(agent, {-10, 0, 0}));
}

TEST_F(NavMeshAgentTest, ResetPathMakesItStand) {
    const Ref<NavMeshAgent> agent = Spawn({-10, 0, 0});
    agent->SetDestination({10, 0, 0});
    host.StepSeconds(1);
    agent->ResetPath();
    host.StepSeconds(1);
    const Vector3 stood = At(agent);
    host.StepSeconds(1);

    EXPECT_EQ(At(agent), stood);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_FALSE(agent->HasDestination());
    EXPECT_EQ(agent->RemainingDistance(), 0);
}

TEST_F(NavMeshAgentTest, ADisabledAgentStandsAndWalksOnWhenEnabled) {
    const Ref<NavMeshAgent> agent = Spawn({-10, 0, 0});
    agent->SetDestination({10, 0, 0});
    host.StepSeconds(1);
    agent->SetEnabled(false);
    // Taken without a step in between: disabling halts the agent at once, with no braking
    // distance.
    const Vector3 left = At(agent);
    host.StepSeconds(1);
    EXPECT_EQ(At(agent), left);

    agent->SetEnabled(true);
    EXPECT_TRUE(WalkUntilAt(agent, {10, 0, 0}));
}

TEST_F(NavMeshAgentTest, WarpMovesItAtOnceOnlyOntoData) {
    const Ref<NavMeshAgent> agent = Spawn({-10, 0, 0});
    agent->SetDestination({10, 0, 0});
    host.Step();

    // A refused warp leaves the agent on its way near the start.
    EXPECT_FALSE(agent->Warp({200, 0, 0}));
    EXPECT_LT(At(agent).x, -9);
    // The target is 1 above the floor, and the agent lands on the floor's surface.
    ASSERT_TRUE(agent->Warp({0, 1, 10}));
    EXPECT_THAT(At(agent), Within(Vector3{0, 0, 10}, 0.05f));
    EXPECT_TRUE(WalkUntilAt(agent, {10, 0, 0}));
}

TEST_F(NavMeshAgentTest, ACopyWalksOnItsOwn) {
    const Ref<NavMeshAgent> original = Spawn({-10, 0, 0});
    original->SetDestination({10, 0, 0});
    host.Step();
    const Ref<NavMeshAgent> copy = Copy(original->Owner(), {-10, 0, 5}, {})->Get<NavMeshAgent>();
    copy->SetDestination({-10, 0, -10});

    EXPECT_TRUE(WalkUntilAt(copy, {-10, 0, -10}));
    // The copy has 15 to walk, which takes over 4 s. In that time the original passes the middle
    // if its own destination was not replaced by the copy's.
    EXPECT_GT(At(original).x, 0);
}

}  // namespace
}  // namespace tests
