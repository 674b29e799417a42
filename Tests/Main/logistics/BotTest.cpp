/*
 * Walks buyers towards the sale marker, by stepping frames or by calling OnFrame directly. Bot
 * looks ahead with a ray and has BotRandomMoveController walk or stop; the outcome is read from
 * the buyer's position and velocity, the Animator's State and the offer panel. Further tests cover
 * the ways a buyer leaves the queue, whether accepted, declined or passed over, and the spawner
 * that creates bots.
 */
#include "Main/production/Bot.h"

#include "Engine/Graphics/Camera.h"
#include "LogisticsTest.h"
#include "Main/production/BotSpawner.h"

namespace tests {
namespace {

using namespace engine;

/// The sale marker "Cube" at the origin, on the buyers' layer.
class BotTest : public LogisticsTest {
protected:
    BotTest() {
        marker = Box("Cube", {0, 0, 0});
        marker->SetLayer(Bot::kLayer);
    }

    static Ref<BotRandomMoveController> Walker(Ref<Object> buyer) { return buyer->Get<BotRandomMoveController>(); }
    static bool PanelShown(Ref<Object> buyer) {
        return Child(buyer, BotRandomMoveController::kOfferPanel[0])->IsActiveSelf();
    }
    // State is 1 while the buyer walks and 0 while it stands.
    static int State(Ref<Object> buyer) { return Child<Animator>(buyer, 0, 0)->GetInteger("State"); }

    Ref<Object> marker;
};

TEST_F(BotTest, ABuyerWalksAtOnceOnAFloatingBodyThatCollidesWithNothing) {
    // The buyer faces +z with the marker behind it, so its ray meets nothing and the starting
    // velocity of 5 units a second is undisturbed.
    const Ref<Object> buyer = Buyer("Buyer", {0, 0, 10});
    host.Step();
    const Ref<Rigidbody> body = buyer->Get<Rigidbody>();
    EXPECT_FALSE(body->UseGravity());
    EXPECT_EQ(body->Constraints(), Freeze::PositionY | Freeze::Rotation);
    EXPECT_TRUE(buyer->Get<BoxCollider>()->IsTrigger());
    EXPECT_TRUE(Walker(buyer)->moving);
    EXPECT_EQ(State(buyer), 1);
    EXPECT_THAT(body->Velocity(), Near(Vector3{0, 0, 5}));
}

TEST_F(BotTest, TheQueueClosesUpBehindTheFrontBuyerWhoStopsAtTheMarkerWithItsOffer) {
    SavedOffers(3000, 3100, 3200, 3200);
    const Ref<BotBuy> group = Group({5, 0, 0});
    const std::vector<Ref<Object>> buyers = group->Owner()->Children();
    host.StepSeconds(0.5f);
    for (const Ref<Object>& buyer : buyers) EXPECT_TRUE(Walker(buyer)->moving);

    host.StepSeconds(2);
    const float front = buyers[0]->Position().x;
    EXPECT_LE(front - 0.5f, Bot::kStopDistance + 0.11f) << "within reach of the marker's face";
    EXPECT_GT(front - 0.5f, Bot::kStopDistance - 0.2f);
    EXPECT_TRUE(PanelShown(buyers[0]));
    // Only the front buyer has the marker next ahead; the others stop behind the buyer in front of
    // them, so they stand without showing an offer.
    for (const Ref<Object>& buyer : buyers) {
        EXPECT_FALSE(Walker(buyer)->moving) << buyer->name;
        EXPECT_EQ(State(buyer), 0) << buyer->name;
    }
    EXPECT_FALSE(PanelShown(buyers[1]));
    EXPECT_FALSE(PanelShown(buyers[2]));
    EXPECT_LT(buyers[0]->Position().x, buyers[1]->Position().x);
    EXPECT_LT(buyers[1]->Position().x, buyers[2]->Position().x);
}

TEST_F(BotTest, FramesTooLongToStopWithinReachStillEndWithTheQueueAtTheMarker) {
    // Each of these frames takes the buyers 1.67 units on, further than the reach: the front buyer goes from out of
    // reach to past the marker's face in one frame, where its ray starts inside the marker and sees nothing.
    host.input.elapsed = Time::kLongestFrame;
    SavedOffers(3000, 3100, 3200, 3200);
    const Ref<BotBuy> group = Group({5, 0, 0});
    const std::vector<Ref<Object>> buyers = group->Owner()->Children();
    // Measured before the first frame. Correcting an overshoot must keep the queue together: were
    // only the front buyer put back, its gap to the next would be off by up to a frame's walk.
    const float spacing = buyers[1]->Position().x - buyers[0]->Position().x;
    host.StepSeconds(4);
    EXPECT_NEAR(buyers[0]->Position().x - 0.5f, Bot::kStopDistance, 0.02f) << "stopped where reach begins";
    EXPECT_TRUE(PanelShown(buyers[0]));
    for (std::size_t i = 0; i < buyers.size(); ++i) {
        EXPECT_FALSE(Walker(buyers[i])->moving) << buyers[i]->name;
        EXPECT_NEAR(buyers[i]->Position().x - buyers[0]->Position().x, spacing * static_cast<float>(i), 0.01f)
            << "the queue keeps its spacing";
    }
    EXPECT_FALSE(PanelShown(buyers[1]));
}

TEST_F(BotTest, TheRayDecidesWhetherABuyerWalksStopsOrKeepsItsMotion) {
    // Facing -x, the marker's face at x 0.5 ahead.
    const struct {
        const char* name;
        float x;
        bool walkingBefore;
        bool walkingAfter;
        bool panel;
    } cases[] = {
        {"just within reach", 0.5f + 1.09f, true, false, true},
        {"just out of reach", 0.5f + 1.12f, true, true, false},
        {"far, standing", 9, false, true, false},
    };
    for (const auto& c : cases) {
        const Ref<Object> buyer = Buyer("Buyer", {c.x, 0, 0});
        buyer->SetEulerAngles({0, -90, 0});
        host.Step();
        // Back where the case puts it, as it was before its first frame.
        buyer->SetPosition({c.x, 0, 0});
        // The first frame may already have stopped the buyer and opened its panel, so both are
        // reset before the call under test.
        Child(buyer, BotRandomMoveController::kOfferPanel[0])->SetActive(false);
        Walker(buyer)->Move();
        if (!c.walkingBefore) Walker(buyer)->Stop();
        // Called directly rather than by stepping, so the buyer is not moved first: the rows at
        // 1.09 and 1.12 from the face differ by 0.03, which a walking buyer covers in 0.006
        // seconds.
        Ref<Bot>(buyer->Get<Bot>())->OnFrame();
        EXPECT_EQ(Walker(buyer)->moving, c.walkingAfter) << c.name;
        EXPECT_EQ(PanelShown(buyer), c.panel) << c.name;
        Destroy(buyer);
        host.Step();
    }

    // Left unturned, this buyer faces +z and its ray misses the marker, so OnFrame must leave
    // either state as it found it.
    const Ref<Object> away = Buyer("Away", {3, 0, 0});
    host.Step();
    Walker(away)->Stop();
    away->Get<Bot>()->OnFrame();
    EXPECT_FALSE(Walker(away)->moving) << "nothing ahead: it keeps standing";
    Walker(away)->Move();
    away->Get<Bot>()->OnFrame();
    EXPECT_TRUE(Walker(away)->moving) << "nothing ahead: it keeps walking";
}

TEST_F(BotTest, AnAcceptedBuyerWalksToTheHouseTurnsBackwardAndStaysWithoutItsController) {
    const Ref<Object> buyer = Buyer("Buyer", {3, 0, 0});
    host.Step();
    Walker(buyer)->Stop();
    const Ref<Object> target = NewObject("Target");
    // The target's height of 5 is ignored: the level distance from (3, 0, 0) to (0, 0, -4) is 5,
    // so at 4 units a second 3 are left after 0.5 seconds and the buyer arrives after 1.25.
    target->SetPosition({0, 5, -4});
    Walker(buyer)->GoToHouse(target);
    EXPECT_EQ(State(buyer), 1);

    host.StepSeconds(0.5f);
    EXPECT_NEAR(Distance(buyer->Position(), Vector3{0, 0, -4}), 5 - 4 * 0.5f, 0.1f) << "4 units a second";
    host.StepSeconds(0.8f);
    EXPECT_THAT(buyer->Position(), Near(Vector3{0, 0, -4})) << "at the target, at its own height";
    EXPECT_EQ(State(buyer), 0);
    host.StepSeconds(1);
    EXPECT_THAT(buyer->Forward(), Within(Vector3{0, 0, -1}, 0.05f));
    host.StepSeconds(1.2f);
    EXPECT_FALSE(buyer->Get<BotRandomMoveController>());
    EXPECT_TRUE(buyer);
}

TEST_F(BotTest, ADeclinedBuyerTurnsAwayLeavesTheGroupAndIsGoneThreeSecondsLater) {
    SavedOffers(3000, 3100, 3200, 3200);
    const Ref<BotBuy> group = Group({5, 0, 0});
    host.Step();
    const Ref<Object> front = group->Owner()->ChildAt(0);
    Walker(front)->GoAndDestroySelf();
    EXPECT_FALSE(front->Parent());
    EXPECT_EQ(group->Owner()->ChildCount(), 2);
    // With its Bot and collider off, the departing buyer no longer looks ahead, and the rays of
    // those behind pass through it, so the queue can move up.
    EXPECT_FALSE(front->Get<Bot>()->IsEnabled());
    EXPECT_FALSE(front->Get<BoxCollider>()->IsEnabled());
    EXPECT_FALSE(PanelShown(front));
    EXPECT_THAT(front->Forward(), Near(Vector3{0, 0, -1})) << "a quarter turn from facing -x";
    EXPECT_THAT(front->Get<Rigidbody>()->Velocity(), Near(Vector3{0, 0, -5}));
    host.StepSeconds(2.9f);
    EXPECT_TRUE(front);
    host.StepSeconds(0.2f);
    EXPECT_FALSE(front);
}

TEST_F(BotTest, ABuyerPassedOverIsRemovedOnceNoCameraSeesIt) {
    const Ref<Object> eye = NewObject("Camera");
    eye->tag = "MainCamera";
    // The camera faces +z by default, so from z -20 it has the origin in view.
    eye->SetPosition({0, 0, -20});
    eye->Add<Camera>();
    const Ref<Object> buyer = Buyer("Buyer", {0, 0, 0});
    host.Step();
    Walker(buyer)->WalkOff();
    host.StepSeconds(0.5f);
    EXPECT_TRUE(buyer) << "still in view";
    host.StepSeconds(8);
    EXPECT_FALSE(buyer);

    // The next step lets the camera go before WalkOff begins; with no camera the buyer counts as
    // unseen and is gone within 2 frames.
    Destroy(eye);
    const Ref<Object> unseen = Buyer("Unseen", {0, 0, 0});
    host.Step();
    Walker(unseen)->WalkOff();
    host.Step(2);
    EXPECT_FALSE(unseen) << "nothing sees it without a camera";
}

TEST_F(BotTest, TheSpawnerMakesBotsFromItsTemplateUnderItselfAndListsThem) {
    // Registered before the spawner is asked for, so that botPf has a template to resolve to.
    Templates::Register("Main/Bot", [](Ref<Object> root) { root->Add<Bot>(); });
    const Ref<BotSpawner> spawner = A::BS();
    ASSERT_TRUE(spawner->botPf);
    spawner->CreateBots(0);
    EXPECT_TRUE(spawner->characters.empty());
    spawner->CreateBots(2);
    spawner->Create({1, 0, 2}, {0, 90, 0});
    // Two come from CreateBots(2) and one from Create, while CreateBots(0) adds none. Index 2 is
    // the bot placed explicitly, whose yaw of 90 degrees turns it from +z to +x.
    ASSERT_EQ(spawner->characters.size(), 3u);
    const Ref<Object> placed = spawner->characters[2]->Owner();
    EXPECT_EQ(placed->Parent(), spawner->Owner());
    EXPECT_THAT(placed->Position(), Near(Vector3{1, 0, 2}));
    EXPECT_THAT(placed->Forward(), Near(Vector3{1, 0, 0}));
    EXPECT_THAT(spawner->characters[0]->Owner()->Position(), Near(Vector3{0, 0, 0}));
    // GetCharacter yields nothing even with three bots listed.
    EXPECT_FALSE(spawner->GetCharacter());
}

}  // namespace
}  // namespace tests
