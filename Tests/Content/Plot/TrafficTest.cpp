/*
 * Checks the environment template's truck traffic in three ways: by walking its rings point by
 * point, by stepping a running scene and watching where the trucks are, and by taking pictures.
 * The trucks are the children of the Traffic component's owner, and the fixture turns their
 * positions into the environment's space, where a smaller z lies nearer the front. The tests that
 * watch movement step the host first, so that the component has run before a place is read.
 */
#include "Content/Plot/Traffic.h"

#include <cmath>
#include <string>
#include <vector>

#include "../PhotoShoot.h"
#include "Content/Plot/Environment.h"
#include "Content/Scenes/MainScene.h"
#include "Content/Templates.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::Environment;
using content::Traffic;

// A new fixture is built for each test, so a front road moved by one test is back in place for the
// next.
class TrafficTest : public EngineTest {
protected:
    TrafficTest() {
        // Registration comes before the load, which asks for the template by name.
        content::RegisterTemplates();
        environment = Copy(Templates::Load("Main/Environment"));
        traffic = environment->GetInChildren<Traffic>();
    }

    /// Each truck's place on the ground, in the environment's space.
    std::vector<Vector3> Places() const {
        std::vector<Vector3> places;
        for (const Ref<Object>& truck : traffic->Owner()->Children())
            places.push_back(environment->InverseTransformPoint(truck->Position()));
        return places;
    }

    Ref<Object> environment;
    Ref<Traffic> traffic;
};

TEST_F(TrafficTest, ARingIsOneSmoothLapThatComesBackToItsStart) {
    for (const Traffic::Ring& ring : traffic->rings) {
        SCOPED_TRACE(ring.clockwise ? "clockwise" : "anticlockwise");
        // Length and At get the same second argument throughout; with different ones the lap's
        // length would not fit the poses.
        const float lap = Traffic::Length(ring, -30);
        const Traffic::Pose start = Traffic::At(ring, -30, 0);
        Traffic::Pose last = start;
        // The half step of slack makes the last sample fall within about 0.05 of the lap's end,
        // before or after it, so the closing stretch is walked too.
        for (float s = 0.1f; s <= lap + 0.05f; s += 0.1f) {
            const Traffic::Pose pose = Traffic::At(ring, -30, s);
            // Neither a jump nor a sudden swing anywhere round it, the corners' arcs included.
            ASSERT_LT(Distance(pose.position, last.position), 0.101f) << "at " << s;
            // The remainder folds the difference into -180 to 180: going from 359 to 1 degrees
            // counts as a swing of 2, not of -358.
            const float swing = std::remainder(pose.heading - last.heading, 360.0f);
            // On an arc, a step of 0.1 turns the truck by 0.1 / radius radians, and 57.3 makes
            // that degrees. A radius of 5 allows about 1.15 degrees a step.
            ASSERT_LT(std::abs(swing), 0.1f / ring.turnRadius * 57.3f + 0.01f) << "at " << s;
            // Facing the way it goes.
            const Vector3 way = pose.position - last.position;
            // Heading 0 faces -z and 90 faces -x, hence the two minus signs. The tolerance is
            // needed on arcs, where the line between two samples trails the newer heading by half
            // a step's turn.
            ASSERT_NEAR(std::remainder(std::atan2(-way.x, -way.z) * 57.2958f - pose.heading, 360.0f), 0, 3.0f)
                << "at " << s;
            last = pose;
        }
        EXPECT_LT(Distance(Traffic::At(ring, -30, lap).position, start.position), 1e-3f);
    }
}

TEST_F(TrafficTest, TrucksDriveClearOfThePlotAndOfOneAnotherWithoutBodies) {
    // Finding the plot's colliders first shows that the search works, which gives the empty result
    // for the trucks its meaning.
    EXPECT_TRUE(environment->GetInChildren<Collider>(Search::All)) << "the plot has its boundary";
    EXPECT_FALSE(traffic->Owner()->GetInChildren<Collider>(Search::All)) << "but the trucks have no body";
    host.Step();
    const std::vector<Vector3> first = Places();
    ASSERT_GE(first.size(), 4u);
    const Quaternion wheel = traffic->Owner()->ChildAt(0)->ChildAt(0)->LocalRotation();

    // The widest plot reaches ±23.5 across and back to its rear fence; its front is the front road.
    const float avenueZ = environment->InverseTransformPoint(traffic->avenue->Position()).z;
    float closest = 1e9f;
    // 3600 frames are sampled at every sixth, which makes 600 looks at the trucks.
    for (int frame = 0; frame < 60 * 60; frame += 6) {
        host.Step(6);
        const std::vector<Vector3> places = Places();
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Vector3 at = places[i];
            // One of the three is enough. With these sums a truck at x 27 may be at any z, while
            // one at x 10 has to be beyond z 22.9 or within 4.5 of the avenue's line on the plot's
            // side, or in front of it.
            const bool aside = std::abs(at.x) > 23.5f + 2.7f;
            const bool behind = at.z > 21.7f + 2.7f - 1.5f;
            const bool before = at.z < avenueZ + 4.5f;
            ASSERT_TRUE(aside || behind || before) << "truck " << i << " at " << at.x << ", " << at.z;
            EXPECT_NEAR(at.y, 0, 1e-4f) << "wheels on the ground";
            // Starting at i + 1 takes each pair once, trucks of the same ring included.
            for (std::size_t j = i + 1; j < places.size(); ++j) closest = std::min(closest, Distance(at, places[j]));
        }
    }
    EXPECT_GT(closest, 2) << "trucks on the two rings pass in their own lanes, never into one another";
    const std::vector<Vector3> later = Places();
    EXPECT_NE(later[0], first[0]);
    EXPECT_NE(traffic->Owner()->ChildAt(0)->ChildAt(0)->LocalRotation(), wheel) << "the wheels turn";
}

TEST_F(TrafficTest, TheFrontLanesFollowTheAvenueWhenTheFrontRoadMovesBack) {
    const Ref<Object> frontRoad = environment->ChildAt(Environment::kMovable)->ChildAt(Environment::kFrontRoad);
    // The smallest z among the trucks at this moment. It reaches the front lane only while a truck
    // is driving there, so the callers take the minimum over sixty looks a second apart.
    const auto frontmost = [&] {
        float z = 1e9f;
        for (const Vector3& at : Places()) z = std::min(z, at.z);
        return z;
    };
    float before = 1e9f;
    for (int i = 0; i < 60; ++i) {
        host.StepSeconds(1);
        before = std::min(before, frontmost());
    }
    // Each move starts from where the last one left the road, so the two add up to -3.5, the shift
    // expected at the end.
    for (const float move : {-10.0f, 6.5f}) {
        SCOPED_TRACE(move);
        // Whatever drives on the avenue or turns at its corners moves with it; the side streets' trucks stay put.
        const Ref<Object> avenue = traffic->avenue;
        const std::vector<Vector3> then = Places();
        frontRoad->SetLocalPosition(frontRoad->LocalPosition() + Vector3{0, 0, move});
        // Just one step lies between the two readings, so a truck's own driving stays within the
        // 0.5 allowed below.
        host.Step();
        const std::vector<Vector3> now = Places();
        // Read after the move, to match the places in `now` that it is compared with.
        const float avenueZ = environment->InverseTransformPoint(avenue->Position()).z;
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Vector3 shift = now[i] - then[i];
            const bool onAvenue = std::abs(now[i].z - avenueZ) < 6.5f;
            EXPECT_LT(Distance(shift, onAvenue ? Vector3{0, 0, move} : Vector3{}), 0.5f)
                << "truck " << i << " at " << now[i].x << ", " << now[i].z;
        }
    }
    float after = 1e9f;
    for (int i = 0; i < 60; ++i) {
        host.StepSeconds(1);
        after = std::min(after, frontmost());
    }
    // If the frontmost place was -30 before, it should now be near -33.5; the tolerance covers
    // trucks being caught at slightly different points.
    EXPECT_NEAR(after, before - 3.5f, 0.2f);
}

// Nothing is asserted here: the result is four pictures to look at.
TEST_F(TrafficTest, PicturesOfTheTrucksGoingRound) {
    host.StepSeconds(3);
    using content::MainScene;
    const Vector3 offset{MainScene::kCameraOffset[0], MainScene::kCameraOffset[1], MainScene::kCameraOffset[2]};
    const Ref<Object> truck = traffic->Owner()->ChildAt(0);
    struct Shot {
        const char* name;
        Vector2Int size;
        Vector3 at;
        Vector3 euler;
        float fieldOfView;
    };
    // The close shot takes the truck's pose once, here, before the loop. It still fits when its
    // turn comes because the traffic is switched off before the loop steps the host.
    const Shot shots[] = {
        {"rear",
         {720, 960},
         Vector3{20, 0, 18} + offset,
         {MainScene::kCameraPitch, 0, 0},
         MainScene::kCameraFieldOfView},
        {"front",
         {720, 960},
         Vector3{-20, 0, -22} + offset,
         {MainScene::kCameraPitch, 0, 0},
         MainScene::kCameraFieldOfView},
        {"above", {720, 960}, {0, 120, -20}, {80, 0, 0}, 60},
        // Close by, from the side and a little above, to see the wheels on the road.
        {"close",
         {720, 540},
         truck->Position() + truck->Rotation() * Vector3{-7, 3, 0},
         {20, truck->Rotation().EulerAngles().y + 90, 0},
         60},
    };
    for (const Shot& shot : shots) {
        PhotoShoot photo(host, shot.size);
        const Ref<Camera> view = photo.Camera(shot.at, shot.euler);
        view->fieldOfView = shot.fieldOfView;
        // The trucks stand still for the picture, the one close by where the camera looks for it.
        traffic->SetEnabled(false);
        host.Step();
        photo.Take(std::string("brickstead-traffic-") + shot.name + ".png");
        // Each shot makes its own camera, so the old one goes before the next is set up.
        Destroy(view->Owner());
        traffic->SetEnabled(true);
    }
}

}  // namespace
}  // namespace tests
