/*
 * Checks which callbacks colliders send when they meet, stay together and part, both for triggers
 * and for solid contacts. A test steps the scene and compares the logs on one or both sides with
 * the sequence it expects. TriggerLog::Take empties its log, so such a check covers only the time
 * since the last one, while ContactLog keeps its whole history and folds repeated entries. Other
 * cases cover layers, missing bodies, moved parents, and handlers that hide or destroy objects
 * while events are being delivered.
 */
#include "Engine/Physics/Collision.h"
#include "PhysicsTest.h"

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, EnterOnceStayEachStepLeaveOnceOnBothSides) {
    Ref<Object> zone = Trigger("Zone", {0, 0, 0});
    Ref<Object> player = Ball("Player", {5, 0, 0});
    Still(player);
    Ref<TriggerLog> zoneLog = zone->Add<TriggerLog>();
    Ref<TriggerLog> playerLog = player->Add<TriggerLog>();

    // The zone reaches from x = -1 to 1, and a ball of radius 0.5 at x = 5 is far outside it.
    host.Step();
    EXPECT_THAT(zoneLog->Take(), IsEmpty());

    // At x = 0.5 the ball spans 0 to 1 and overlaps the zone.
    player->SetPosition({0.5f, 0, 0});
    host.Step();
    EXPECT_THAT(zoneLog->Take(), ElementsAre("enter Player"));
    EXPECT_THAT(playerLog->Take(), ElementsAre("enter Zone"));
    // The step that finds the overlap sends enter alone. Stay begins with the next one, so three
    // more steps give three stays.
    host.Step(3);
    EXPECT_THAT(zoneLog->Take(), ElementsAre("stay Player", "stay Player", "stay Player"));
    EXPECT_THAT(playerLog->Take(), ElementsAre("stay Zone", "stay Zone", "stay Zone"));

    player->SetPosition({5, 0, 0});
    // The second step shows that exit is sent once and not repeated while the two are apart.
    host.Step(2);
    EXPECT_THAT(zoneLog->Take(), ElementsAre("exit Player"));
    EXPECT_THAT(playerLog->Take(), ElementsAre("exit Zone"));
}

TEST_F(TriggerTest, NeedsABodyOnOneSide) {
    Ref<Object> zone = Trigger("Zone", {0, 0, 0});
    Ref<TriggerLog> log = zone->Add<TriggerLog>();
    // The wall and the other zone both overlap this one, but none of the three has a rigidbody, so
    // nothing is sent.
    Box("Wall", {0.5f, 0, 0});
    Trigger("Other zone", {-0.5f, 0, 0});
    host.Step(2);
    EXPECT_THAT(log->Take(), IsEmpty());

    Ref<Object> kinematic = Ball("Crate", {0, 0.5f, 0});
    // A kinematic body is enough to make the pair count. The wall and the other zone, still
    // without bodies, stay out of the log.
    Still(kinematic)->SetKinematic(true);
    host.Step();
    EXPECT_THAT(log->Take(), ElementsAre("enter Crate"));
}

TEST_F(TriggerTest, ReachesTheBodyObjectOfAColliderBelowIt) {
    Ref<Object> player = NewObject("Player");
    Still(player);
    Ref<TriggerLog> playerLog = player->Add<TriggerLog>();
    Ref<Object> feet = player->AddChild("Feet");
    // The collider is on the child and the body on its parent. The collider belongs to that body,
    // so the meeting is told to both objects.
    feet->Add<SphereCollider>();
    Ref<TriggerLog> feetLog = feet->Add<TriggerLog>();
    Trigger("Zone", {0, 0, 0});

    host.Step();
    EXPECT_THAT(feetLog->Take(), ElementsAre("enter Zone"));
    EXPECT_THAT(playerLog->Take(), ElementsAre("enter Zone"));
    EXPECT_EQ(feet->Get<SphereCollider>()->AttachedBody(), player->Get<Rigidbody>());
}

TEST_F(TriggerTest, HiddenOrDestroyedSendsNoLeaveAndShownAgainEntersAnew) {
    Ref<Object> zone = Trigger("Zone", {0, 0, 0});
    Ref<TriggerLog> log = zone->Add<TriggerLog>();
    Ref<Object> player = Ball("Player", {0, 0, 0});
    Still(player);
    host.Step(2);
    EXPECT_THAT(log->Take(), ElementsAre("enter Player", "stay Player"));

    // Hiding ends the overlap without an exit and also forgets it, so the pair counts as new when
    // the player returns and sends enter instead of stay.
    player->SetActive(false);
    host.Step(2);
    EXPECT_THAT(log->Take(), IsEmpty());
    player->SetActive(true);
    host.Step();
    EXPECT_THAT(log->Take(), ElementsAre("enter Player"));

    // Switching off the collider alone has the same effect. The log is read only after both steps,
    // so an exit from the first one would show up next to the enter.
    player->Get<SphereCollider>()->SetEnabled(false);
    host.Step();
    player->Get<SphereCollider>()->SetEnabled(true);
    host.Step();
    EXPECT_THAT(log->Take(), ElementsAre("enter Player"));

    // It counts until the end of the frame in which it is destroyed, and then leaves without a word.
    Destroy(player);
    // The player still takes part in the first of these steps, which sends the stay. It is gone
    // before the second, which sends nothing.
    host.Step(2);
    EXPECT_THAT(log->Take(), ElementsAre("stay Player"));
}

/// Hides whatever it meets, and destroys it a little later.
struct Wrecker : Component {
    void OnTriggerEnter(Ref<Collider> other) override {
        // Hiding works at once, while the other side's callback for the same meeting may still be
        // due. The destruction follows 0.1 s later.
        other->Owner()->SetActive(false);
        Destroy(other->Owner(), 0.1f);
        ++entered;
    }
    int entered = 0;
};

TEST_F(TriggerTest, AHandlerMayHideAndDestroyWhatOtherEventsName) {
    // The zone reaches from -2 to 2 and holds both balls, which span -1.5 to -0.5 and 0.5 to 1.5
    // and so do not touch each other.
    Ref<Object> zone = Trigger("Zone", {0, 0, 0}, {4, 4, 4});
    Ref<Wrecker> wrecker = zone->Add<Wrecker>();
    // This log shares its object with the wrecker. It must still hear of both balls and be able to
    // read their names, although the wrecker hides them.
    Ref<TriggerLog> zoneLog = zone->Add<TriggerLog>();
    Ref<Object> first = Ball("First", {-1, 0, 0});
    Ref<Object> second = Ball("Second", {1, 0, 0});
    Still(first);
    Still(second);
    Ref<TriggerLog> firstLog = first->Add<TriggerLog>();
    Ref<TriggerLog> secondLog = second->Add<TriggerLog>();

    host.Step();
    // Both meetings were gathered before the first handler ran. A hidden side hears nothing from then on, whichever
    // side of its pair was told first.
    EXPECT_EQ(wrecker->entered, 2);
    EXPECT_THAT(zoneLog->Take(), ElementsAre("enter First", "enter Second"));
    // A ball that is told before the wrecker hides it has one enter, and a ball whose turn comes
    // later has nothing. A stay or a second enter would fail in either case.
    EXPECT_THAT(firstLog->events, testing::AnyOf(IsEmpty(), ElementsAre("enter Zone")));
    EXPECT_THAT(secondLog->events, testing::AnyOf(IsEmpty(), ElementsAre("enter Zone")));
    // This passes the wrecker's delay of 0.1 s, so both references are empty by now, and the zone
    // gets no exit for either ball.
    host.StepSeconds(0.2f);
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
    EXPECT_THAT(zoneLog->Take(), IsEmpty());
}

TEST_F(TriggerTest, LayersThatDoNotCollideSendNothing) {
    Physics::SetLayersCollide(3, 4, false);
    Ref<Object> zone = Trigger("Zone", {0, 0, 0});
    zone->SetLayer(3);
    Ref<TriggerLog> log = zone->Add<TriggerLog>();
    Ref<Object> player = Ball("Player", {0, 0, 0});
    Still(player);
    player->SetLayer(4);
    host.Step(2);
    EXPECT_THAT(log->Take(), IsEmpty());

    // The player has not moved. Leaving layer 4 is enough for the next step to treat the overlap
    // as a new meeting.
    player->SetLayer(5);
    host.Step();
    EXPECT_THAT(log->Take(), ElementsAre("enter Player"));
    // The pair was set as 3 and 4 and is asked for as 4 and 3, because the rule has no direction.
    EXPECT_FALSE(Physics::LayersCollide(4, 3));
    // Layer 32 is out of range, and the call throws instead of ignoring it.
    EXPECT_THROW(Physics::SetLayersCollide(32, 0, true), std::out_of_range);
}

TEST_F(TriggerTest, ATriggerCarriedByItsObjectTeleports) {
    Ref<Object> crate = Ball("Crate", {10, 0, 0});
    Still(crate);
    Ref<Object> carrier = NewObject("Carrier");
    Ref<Object> zone = carrier->AddChild("Zone");
    zone->Add<BoxCollider>()->SetTrigger(true);
    Ref<TriggerLog> log = zone->Add<TriggerLog>();
    host.Step(2);
    EXPECT_THAT(log->Take(), IsEmpty());

    // Only the parent is moved, and the zone has no body of its own. Its collider must still
    // arrive at x = 10, where the crate waits.
    carrier->SetPosition({10, 0, 0});
    host.Step();
    EXPECT_THAT(log->Take(), ElementsAre("enter Crate"));
}

/// Writes down the contact steps that its object receives.
struct ContactLog : Component {
    void OnCollisionEnter(const Collision& collision) override { Note("enter", collision); }
    void OnCollisionStay(const Collision& collision) override { Note("stay", collision); }
    void OnCollisionExit(const Collision& collision) override { Note("exit", collision); }
    void Note(const char* what, const Collision& collision) {
        // An entry is added only if it differs from the one before, so a run of stays with one
        // object becomes a single "stay Ground". A stay with another object in between starts a
        // new entry.
        if (events.empty() || events.back() != std::string(what) + ' ' + collision.object->name) {
            events.push_back(std::string(what) + ' ' + collision.object->name);
        }
        // Taken on each call, also when the entry was folded, so it holds the newest contact and
        // not the first of a run.
        last = collision;
    }
    /// Stays are written once for each run of them.
    std::vector<std::string> events;
    Collision last;
};

TEST_F(TriggerTest, SolidCollidersThatTouchSendContactSteps) {
    Ref<Object> ground = Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    Ref<ContactLog> groundLog = ground->Add<ContactLog>();
    Ref<Object> crate = Box("Crate", {0, 1, 0});
    Ref<Rigidbody> body = crate->Add<Rigidbody>();
    Ref<ContactLog> crateLog = crate->Add<ContactLog>();

    // The crate starts with its underside 0.5 above the ground and lands after about 0.32 s, so
    // the rest of the second is spent in contact.
    host.StepSeconds(1);
    EXPECT_THAT(crateLog->events, ElementsAre("enter Ground", "stay Ground"));
    EXPECT_THAT(groundLog->events, ElementsAre("enter Crate", "stay Crate"));
    EXPECT_EQ(crateLog->last.collider, ground->Get<BoxCollider>());
    // The ground has no rigidbody, so the crate is given an empty body, while the ground is given
    // the crate's.
    EXPECT_FALSE(crateLog->last.body);
    EXPECT_EQ(groundLog->last.body, body);
    // Each side receives the normal that points towards itself: up for the crate and down for the
    // ground.
    EXPECT_THAT(crateLog->last.normal, Within(Vector3{0, 1, 0}, 1e-3f));
    EXPECT_THAT(groundLog->last.normal, Within(Vector3{0, -1, 0}, 1e-3f));
    EXPECT_NEAR(crateLog->last.point.y, 0, 0.02f);

    // Two steps of falling from y = 5 cannot bring the crate back to the ground, so exit stays the
    // last entry on both sides.
    crate->SetPosition({0, 5, 0});
    host.Step(2);
    EXPECT_THAT(crateLog->events, ElementsAre("enter Ground", "stay Ground", "exit Ground"));
    EXPECT_THAT(groundLog->events, ElementsAre("enter Crate", "stay Crate", "exit Crate"));
}

}  // namespace
}  // namespace tests
