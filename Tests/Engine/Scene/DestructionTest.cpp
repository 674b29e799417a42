/*
 * Checks when Destroy takes effect and which callbacks follow from it. A marked object or
 * component keeps running until the end of the frame, then gets disable and destroy if it was ever
 * created, and references to it become empty. The shared Recorder list shows the order, and tests
 * empty it with Take once their setup is done. Delays, repeated calls, rescued children and
 * destruction from within a closing callback are covered too.
 */
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using tests::Recorder;

/// Takes another object along when it goes.
struct Companion : Component {
    void OnDestroy() override { Destroy(other); }
    Ref<Object> other;
};

class DestructionTest : public tests::EngineTest {
protected:
    DestructionTest() {
        // One physics step in every frame gives the expected lists exactly one physics entry for
        // each recorder and frame.
        host.input.elapsed = Time::kPhysicsStep;
        Recorder::Take();
    }
};

TEST_F(DestructionTest, HappensAtTheEndOfTheFrameAndUntilThenTheObjectIsStillAChild) {
    const Ref<Object> parent = NewObject("Parent");
    const Ref<Object> child = parent->AddChild("Child");
    child->Add<Recorder>("child");
    child->AddChild("Grand")->Add<Recorder>("grand");
    host.Step();
    Recorder::Take();

    Destroy(child);
    // Until the frame ends the reference holds, the child is still counted, and a search by path
    // still finds what is below it.
    EXPECT_TRUE(child);
    EXPECT_EQ(parent->ChildCount(), 1);
    EXPECT_EQ(parent->FindChild("Child/Grand")->name, "Grand");
    host.Step();

    // The marked objects still run their whole last frame. The closing steps then go by phase:
    // both are disabled, parent first, before either is destroyed.
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("child physics", "grand physics", "child frame", "grand frame", "child late", "grand late",
                            "child disable", "grand disable", "child destroy", "grand destroy"));
    EXPECT_FALSE(child);
    EXPECT_EQ(parent->ChildCount(), 0);
    // Using a reference whose object is gone throws EmptyReference.
    EXPECT_THROW(child->SetActive(true), EmptyReference);
}

TEST_F(DestructionTest, AChildMovedOutBeforeTheEndOfTheFrameSurvives) {
    const Ref<Object> doomed = NewObject("Doomed");
    const Ref<Object> rescued = doomed->AddChild("Rescued");
    const Ref<Object> lost = doomed->AddChild("Lost");
    const Ref<Object> shelter = NewObject("Shelter");
    Destroy(doomed);
    // What goes is settled at the end of the frame and not when Destroy is called, and by then
    // this child is no longer below the doomed object.
    rescued->SetParent(shelter);
    host.Step();
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(lost);
    ASSERT_TRUE(rescued);
    EXPECT_EQ(rescued->Parent(), shelter);
}

TEST_F(DestructionTest, RepeatingItOrAimingAtNothingIsHarmless) {
    const Ref<Object> object = NewObject("Object");
    object->Add<Recorder>("object");
    Recorder::Take();
    Destroy(object);
    Destroy(object);
    // The delayed request follows two immediate ones and must neither postpone them nor cause a
    // second round of closing steps.
    Destroy(object, 2);
    Destroy({});
    // The 150 frames of 0.02 s make 3 s and pass the delay of 2 s, so the late request comes due
    // when the object is long gone.
    host.Step(150);
    Destroy(object);
    host.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("object start", "object physics", "object frame", "object late",
                                              "object disable", "object destroy"));
}

TEST_F(DestructionTest, ADelayCountsScaledSeconds) {
    const Ref<Object> object = NewObject("Object");
    Destroy(object, 1);
    host.StepSeconds(0.9f);
    EXPECT_TRUE(object);
    // At scale 0 the 100 frames add nothing to the 0.9 s already counted. Once the scale is back
    // at 1, another 0.2 s make 1.1 s and pass the delay of 1 s.
    Time::SetScale(0);
    host.Step(100);
    EXPECT_TRUE(object);
    Time::SetScale(1);
    host.StepSeconds(0.2f);
    EXPECT_FALSE(object);
}

TEST_F(DestructionTest, OneComponentCanGoAlone) {
    const Ref<Object> object = NewObject("Object");
    const Ref<Recorder> first = object->Add<Recorder>("first");
    object->Add<Recorder>("second");
    host.Step();
    Recorder::Take();

    Destroy(first);
    host.Step();
    // The marked component takes part in the whole frame and then closes alone, without a disable
    // or destroy for its neighbour.
    EXPECT_THAT(Recorder::Take(), ElementsAre("first physics", "second physics", "first frame", "second frame",
                                              "first late", "second late", "first disable", "first destroy"));
    EXPECT_TRUE(object);
    EXPECT_FALSE(first);
    EXPECT_EQ(object->GetAll<Recorder>().size(), 1u);
}

TEST_F(DestructionTest, OnlyCreatedComponentsGetTheClosingSteps) {
    const Ref<Object> object = NewObject("Never shown");
    object->SetActive(false);
    // Added to an inactive object, the recorder is never created, so it gets neither disable nor
    // destroy.
    object->Add<Recorder>("hidden");
    Destroy(object);
    host.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre());
    EXPECT_FALSE(object);
}

TEST_F(DestructionTest, WhatAClosingStepDestroysGoesInTheSamePass) {
    const Ref<Object> first = NewObject("First");
    const Ref<Object> second = NewObject("Second");
    const Ref<Object> third = NewObject("Third");
    first->Add<Companion>()->other = second;
    second->Add<Companion>()->other = third;
    // Only the first object is marked here. Its closing step marks the second, and that one's
    // marks the third, so the pass must go on until no new object turns up.
    Destroy(first);
    host.Step();
    EXPECT_FALSE(second);
    EXPECT_FALSE(third);
}

}  // namespace
