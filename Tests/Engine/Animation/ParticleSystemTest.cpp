/*
 * Runs particle systems in a headless scene and checks how many particles live, where they are and
 * what gets drawn. Tests set up a system's fields, emit by rate, burst or request, and step frames
 * of a tenth of a second. Counts and motion are read from the system itself, while placement,
 * facing and order are read from the vertices of a drawn frame. Drawing runs a whole frame, so it
 * ages the particles and has to be counted as a step.
 */
#include "Engine/Animation/ParticleSystem.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace engine;
using tests::Near;
using Particle = ParticleSystem::Particle;

class ParticleSystemTest : public tests::EngineTest {
protected:
    ParticleSystemTest() { host.input.elapsed = 0.1f; }

    /// Still particles that live long, emitted only when asked.
    Ref<ParticleSystem> Quiet(Ref<Object> object) {
        // A box without size puts every particle at the object's own origin, aimed along its up.
        // Tests then change just the fields they are about.
        const Ref<ParticleSystem> system = object->Add<ParticleSystem>();
        system->rateOverTime = 0;
        system->startSpeed = 0;
        system->startLifetime = 100;
        system->shape = ParticleSystem::Shape::Box;
        system->boxSize = {};
        return system;
    }

    DrawList Draw(const View& view = {}) {
        DrawList picture;
        picture.view = view;
        // Advances the scene by one frame's time as well as filling the picture.
        host.Runtime().Frame({.elapsed = host.input.elapsed}, &picture);
        return picture;
    }

    Ref<Object> object = NewObject("Effect");
};

/// The middle of each quad, in the order drawn.
std::vector<Vector3> Centers(const Sheet& sheet) {
    std::vector<Vector3> centers;
    // A quad is two triangles, six vertices; its vertices 0 and 2 are opposite corners, so their
    // midpoint is the centre.
    for (std::size_t i = 0; i + 6 <= sheet.vertices.size(); i += 6) {
        centers.push_back((sheet.vertices[i].position + sheet.vertices[i + 2].position) / 2);
    }
    return centers;
}

// After 13 frames the steady system has 1.3 s at 10 a second, 13 particles; nothing dies within
// the lifetime of 100.
TEST_F(ParticleSystemTest, EmitsAtItsRateAndInBurstsOfEachRun) {
    const Ref<ParticleSystem> steady = object->Add<ParticleSystem>();
    steady->rateOverTime = 10;
    steady->startLifetime = 100;
    const Ref<ParticleSystem> bursting = Quiet(object->AddChild("Bursts"));
    bursting->duration = 1;
    // Bursts fall at 0.25 and 0.55 s of every one-second run: 5 particles after 0.3 s, 10 after
    // 0.6 s, and 15 after 1.3 s, when the second run has passed 0.25.
    bursting->bursts = {{.time = 0.25f, .count = 5, .cycles = 2, .interval = 0.3f}};
    // Its runs end in the middle of a frame, and the rest of that frame belongs to the next run.
    const Ref<ParticleSystem> quick = Quiet(object->AddChild("Quick"));
    quick->duration = 0.25f;
    quick->bursts = {{.time = 0, .count = 1}};

    host.Step(3);
    EXPECT_EQ(steady->ParticleCount(), 3);
    EXPECT_EQ(bursting->ParticleCount(), 5);
    // One burst at 0 and one at 0.25, where the second run starts within the third frame.
    EXPECT_EQ(quick->ParticleCount(), 2);
    host.Step(3);
    EXPECT_EQ(bursting->ParticleCount(), 10);
    host.Step(7);
    EXPECT_EQ(steady->ParticleCount(), 13);
    EXPECT_EQ(bursting->ParticleCount(), 15) << "the next run bursts again";
    // The time is counted within the run: 1.3 s less one full run of 1 s.
    EXPECT_NEAR(bursting->Time(), 0.3f, 1e-4f);
}

TEST_F(ParticleSystemTest, ARunThatDoesNotLoopEndsWithItsLastParticle) {
    const Ref<ParticleSystem> system = object->Add<ParticleSystem>();
    system->looping = false;
    system->duration = 0.5f;
    system->startLifetime = 0.35f;
    system->rateOverTime = 10;

    host.Step(5);
    EXPECT_FALSE(system->IsEmitting());
    // A system plays on while particles live, even when its run has stopped emitting.
    EXPECT_TRUE(system->IsPlaying());
    // Five were emitted, but the first is 0.4 s old by now and has outlived its 0.35.
    EXPECT_EQ(system->ParticleCount(), 4);
    // At 0.9 s the last particle, from 0.5 s, is gone too.
    host.Step(4);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(system->IsAlive());

    system->Play();
    host.Step(2);
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, ParticlesFallAgeAndStopAtTheCap) {
    const Ref<ParticleSystem> system = Quiet(object);
    system->gravityModifier = 0.5f;
    // Lies between the tenth and the eleventh frame, so that rounding of the summed age cannot
    // decide which one ends the particles.
    system->startLifetime = 1.05f;
    system->maxParticles = 3;
    system->Emit(10);
    EXPECT_EQ(system->ParticleCount(), 3);

    host.Step(10);
    ASSERT_EQ(system->ParticleCount(), 3);
    const Particle& particle = system->Particles()[0];
    // Half of 9.81 over one second. The particle is read before the next step, which removes it.
    EXPECT_THAT(particle.velocity, Near(Vector3{0, -4.905f, 0}));
    EXPECT_NEAR(particle.age, 1, 1e-4f);
    host.Step();
    EXPECT_EQ(system->ParticleCount(), 0);
}

// No frame runs in this test, so positions are still those the particles were emitted at.
TEST_F(ParticleSystemTest, ShapesPlaceAndAimTheirParticles) {
    const Ref<ParticleSystem> cone = Quiet(object->AddChild("Cone"));
    cone->shape = ParticleSystem::Shape::Cone;
    cone->angle = 30;
    cone->radius = 2;
    const Ref<ParticleSystem> sphere = Quiet(object->AddChild("Sphere"));
    sphere->shape = ParticleSystem::Shape::Sphere;
    sphere->radius = 2;
    const Ref<ParticleSystem> box = Quiet(object->AddChild("Box"));
    box->boxSize = {2, 4, 6};
    for (const auto& system : {cone, sphere, box}) {
        system->startSpeed = {1, 3};
        system->Emit(300);
    }

    float widest = 0;
    for (const Particle& p : cone->Particles()) {
        // The angle between the velocity and straight up.
        const float lean = Degrees(std::acos(Normalized(p.velocity).y));
        widest = std::max(widest, lean);
        ASSERT_LE(lean, 30.01f);
        ASSERT_EQ(p.position.y, 0);
        ASSERT_LE(Length(p.position), 2.0001f);
        // The lean grows with the distance from the middle of the disc.
        ASSERT_NEAR(lean, 30 * Length(p.position) / 2, 0.01f);
        ASSERT_GE(Length(p.velocity), 0.999f);
        ASSERT_LE(Length(p.velocity), 3.001f);
    }
    // Guards against a cone that sends everything nearly straight up, which the upper limits alone
    // would accept.
    EXPECT_GT(widest, 25);
    for (const Particle& p : sphere->Particles()) {
        ASSERT_LE(Length(p.position), 2.0001f);
        // Velocities point straight out from the centre.
        ASSERT_NEAR(Dot(Normalized(p.position), Normalized(p.velocity)), 1, 1e-4f);
    }
    for (const Particle& p : box->Particles()) {
        // The box is centred, so each limit is half its size.
        ASSERT_LE(std::abs(p.position.x), 1);
        ASSERT_LE(std::abs(p.position.y), 2);
        ASSERT_LE(std::abs(p.position.z), 3);
        ASSERT_THAT(Normalized(p.velocity), Near(kUp));
    }
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheObjectAndWorldOnesStay) {
    object->SetRotation(Quaternion::Euler(0, 0, 90));
    const Ref<ParticleSystem> local = Quiet(object);
    local->startSpeed = 1;
    local->Emit(1);
    // A child of the same object, so it shares the turn and the later move; only the simulation
    // space differs.
    const Ref<ParticleSystem> world = Quiet(object->AddChild("World"));
    world->simulationSpace = ParticleSystem::SimulationSpace::World;
    world->startSpeed = 1;
    world->Emit(1);
    host.Step(10);

    // Both set off along the object's up, which the turn points to -x.
    object->SetPosition({0, 5, 0});
    // Ten steps and this drawing frame make 1.1 s at speed 1. The local particle moves up by 5
    // with the object, the world one keeps its height of 0.
    const DrawList picture = Draw();
    ASSERT_EQ(picture.worldSheets.size(), 2u);
    EXPECT_THAT(Centers(picture.worldSheets[0].sheets[0]), testing::ElementsAre(Near(Vector3{-1.1f, 5, 0})));
    EXPECT_THAT(Centers(picture.worldSheets[1].sheets[0]), testing::ElementsAre(Near(Vector3{-1.1f, 0, 0})));
}

TEST_F(ParticleSystemTest, DrawsSoftSquaresThatFaceTheCameraFromFarToNear) {
    const Ref<ParticleSystem> system = Quiet(object);
    system->shape = ParticleSystem::Shape::Sphere;
    system->radius = 5;
    system->startSize = 2;
    system->startLifetime = 1;
    system->startColor = Color{1, 0.5f, 0, 1};
    system->colorOverLifetime = Gradient::Between(kWhite, kWhite.WithAlpha(0));
    system->sizeOverLifetime = AnimationCurve::Linear(0, 1, 1, 0);
    system->order = 4;
    system->Emit(20);
    // The frame that draws is the fifth.
    host.Step(4);

    // A camera at the left, looking along +x: its right is -z.
    const Vector3 eye{-20, 0, 0};
    const Matrix camera = Matrix::Place(eye, Quaternion::Euler(0, 90, 0));
    // The view is the inverse of the camera's placement, since it takes world points into the
    // camera's space.
    const DrawList picture = Draw({.view = camera.Inverse(), .position = eye});
    ASSERT_EQ(picture.worldSheets.size(), 1u);
    const SheetGroup& group = picture.worldSheets[0];
    EXPECT_EQ(group.order, 4);
    ASSERT_EQ(group.sheets.size(), 1u);
    const Sheet& sheet = group.sheets[0];
    ASSERT_EQ(sheet.vertices.size(), 20u * 6);

    // Half-way through their life the squares are half as big and half as opaque.
    const SheetVertex* quad = sheet.vertices.data();
    // The corners must follow the camera's right, -z, and its up: a start size of 2 at half its
    // life gives sides of 1.
    EXPECT_THAT(quad[5].position - quad[0].position, Near(Vector3{0, 0, -1}));
    EXPECT_THAT(quad[1].position - quad[0].position, Near(Vector3{0, 1, 0}));
    EXPECT_EQ(quad[0].color, Color32::From(Color{1, 0.5f, 0, 0.5f}));

    float previous = 1e9f;
    for (const Vector3 center : Centers(sheet)) {
        // The camera looks along +x, so a larger x is farther away and x may not rise from one
        // quad to the next.
        EXPECT_LE(center.x, previous + 1e-4f) << "from far to near";
        previous = center.x;
    }

    ASSERT_TRUE(sheet.texture);
    const Texture& dot = *sheet.texture;
    EXPECT_GT(dot.Pixel(dot.Width() / 2, dot.Height() / 2).a, 0.95f);
    EXPECT_EQ(dot.Pixel(0, 0).a, 0);
    // The dot is white, so the colour on screen comes from the vertices alone.
    EXPECT_EQ(dot.Pixel(dot.Width() / 2, dot.Height() / 2).r, 1);
}

TEST_F(ParticleSystemTest, AnOverlayDrawsOnTheScreenOverTheInterfaceInFractionsOfThePicture) {
    const Ref<Object> panel = NewObject("Panel");
    panel->Add<Canvas>();
    // Gives the interface a sheet of its own for the overlay to come after.
    panel->AddChild("Backdrop")->Add<RectTransform>()->Owner()->Add<Image>();
    // The shape sits at the object's local position whatever its parent's place and turn.
    const Ref<Object> holder = panel->AddChild("Holder", {100, 0, 0});
    // With the holder's move and turn applied, the particle would be neither near the middle nor
    // rising.
    holder->SetLocalEulerAngles({0, 0, 90});
    const Ref<ParticleSystem> rain = Quiet(holder->AddChild("Rain", {0.5f, 0.75f, 0}));
    rain->screenOverlay = true;
    rain->startSize = 0.1f;
    rain->startSpeed = 0.5f;
    rain->Emit(1);
    host.Step();

    const DrawList picture = Draw();
    ASSERT_EQ(picture.view.screen, (Vector2Int{540, 960}));
    EXPECT_TRUE(picture.worldSheets.empty());
    ASSERT_EQ(picture.screenSheets.size(), 2u);
    const Sheet& sheet = picture.screenSheets.back();
    ASSERT_EQ(sheet.vertices.size(), 6u);
    // Up for two frames of a tenth of a second at half a picture a second: a tenth of the height above its start.
    EXPECT_THAT(Centers(sheet)[0], Near(Vector3{270, 0.85f * 960, 0}));
    // A size is a fraction of the height in both directions, 0.1 * 960 = 96, so the square stays
    // square on a tall screen.
    EXPECT_THAT(sheet.vertices[2].position - sheet.vertices[0].position, Near(Vector3{96, 96, 0}));
}

TEST_F(ParticleSystemTest, PlayStopAndClearReachTheSystemsBelow) {
    const Ref<ParticleSystem> parent = Quiet(object);
    const Ref<ParticleSystem> child = Quiet(object->AddChild("Sparks"));
    for (const auto& system : {parent, child}) {
        system->playOnAwake = false;
        system->rateOverTime = 10;
        // Starts both from rest, so that the later emission can only come from the parent's Play.
        system->Stop();
    }
    host.Step(2);
    EXPECT_EQ(child->ParticleCount(), 0);

    parent->Play();
    EXPECT_TRUE(child->IsPlaying());
    host.Step(2);
    parent->Stop();
    host.Step(2);
    EXPECT_FALSE(child->IsPlaying());
    // Two frames at 10 a second, and none in the two frames after the stop.
    EXPECT_EQ(child->ParticleCount(), 2) << "stopping lets the particles live on";

    // Leaves the child out and clears the particles at once, so the child keeps its two.
    parent->Stop(false, true);
    EXPECT_EQ(parent->ParticleCount(), 0);
    EXPECT_EQ(child->ParticleCount(), 2);
    parent->Clear();
    EXPECT_EQ(child->ParticleCount(), 0);

    // A hidden effect neither moves nor draws; shown again, it plays on awake afresh.
    child->playOnAwake = true;
    child->Emit(1);
    object->SetActive(false);
    host.Step();
    EXPECT_TRUE(Draw().worldSheets.empty());
    // Still 0 after two hidden frames, the step and the one that drew.
    EXPECT_EQ(child->Particles()[0].age, 0);
    object->SetActive(true);
    // Checked without a frame in between: becoming active restarts the child at once, while the
    // parent, not set to play on awake, stays stopped.
    EXPECT_TRUE(child->IsPlaying());
    EXPECT_EQ(child->ParticleCount(), 0) << "what the hidden run left is gone";
    EXPECT_FALSE(parent->IsPlaying());
}

TEST_F(ParticleSystemTest, RandomRangesIncludeBothEnds) {
    const RandomFloat fixed = 3;
    EXPECT_EQ(fixed.Pick(), 3);
    const RandomFloat range{1, 2};
    // Between black and white a single blend gives greys; picking each channel on its own would
    // give tints.
    const RandomColor colors{kBlack, kWhite};
    for (int i = 0; i < 100; ++i) {
        const float value = range.Pick();
        ASSERT_GE(value, 1);
        ASSERT_LE(value, 2);
        const Color color = colors.Pick();
        ASSERT_EQ(color.r, color.g) << "one blend for all channels";
        ASSERT_EQ(color.a, 1);
    }
}

}  // namespace
