/*
 * Checks when the callbacks of a component run: create and enable at once on an active object,
 * start in the next frame, then physics, frame and late in that order. Recorder writes its label
 * and the callback's name into one list shared by all recorders. Recorder::Take returns and
 * empties that list, so tests also call it to drop the events of their setup. Further tests cover
 * exceptions, logged sources, pause and quit notices, and runs repeated from a seed.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using tests::Recorder;

/// Writes the value that its creator gave it when it starts.
struct Counter : Recorder {
    using Recorder::Recorder;
    // Writes the value as it is when start runs, which tells whether the creator had time to set
    // it.
    void OnStart() override { Write(Concat("start ", value)); }
    int value = 0;
};

// Throws on creation and again in each frame, which shows that a failed create does not keep the
// later steps from running.
struct Faulty : Component {
    void OnCreate() override { throw std::runtime_error("cannot create"); }
    void OnFrame() override { throw std::runtime_error("cannot step"); }
};

class ComponentTest : public tests::EngineTest {
protected:
    // One physics step in every frame.
    ComponentTest() {
        host.input.elapsed = Time::kPhysicsStep;
        // Drops what an earlier test may have left in the shared list.
        Recorder::Take();
    }
};

TEST_F(ComponentTest, CreationAndEnableRunAtOnceAndStartWaitsForTheCreator) {
    const Ref<Object> object = NewObject("Machine");
    const Ref<Counter> counter = object->Add<Counter>("c");
    EXPECT_THAT(Recorder::Take(), ElementsAre("c create", "c enable"));
    EXPECT_TRUE(counter->IsRunning());

    // Set after Add has returned, yet start writes 5, because start waits for the next frame. A
    // creator can fill in fields in between.
    counter->value = 5;
    host.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("c start 5", "c physics", "c frame", "c late"));
    host.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("c physics", "c frame", "c late"));
}

TEST_F(ComponentTest, OnAnInactiveObjectTheStepsWaitForItsFirstActivation) {
    const Ref<Object> parent = NewObject("Parent");
    parent->SetActive(false);
    const Ref<Object> object = parent->AddChild("Machine");
    const Ref<Recorder> enabled = object->Add<Recorder>("on");
    const Ref<Recorder> disabled = object->Add<Recorder>("off");
    disabled->SetEnabled(false);
    host.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre());

    // Activating the parent runs the waiting callbacks at once, without a frame. The disabled
    // component is created too, but its enable waits until it is switched on.
    parent->SetActive(true);
    EXPECT_THAT(Recorder::Take(), ElementsAre("on create", "on enable", "off create"));
    host.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("on start", "on physics", "on frame", "on late"));

    // Enable and disable are sent at once, in the order of these calls. The component labelled
    // "off" has never started, so its start comes in the next frame, before its first physics
    // step.
    disabled->SetEnabled(true);
    enabled->SetEnabled(false);
    host.Step();
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("off enable", "on disable", "off start", "off physics", "off frame", "off late"));
    EXPECT_FALSE(enabled->IsRunning());
    EXPECT_FALSE(enabled->IsEnabled());
}

TEST_F(ComponentTest, StepsRunInTheOrderInWhichComponentsBeganToRun) {
    const Ref<Object> first = NewObject("First");
    const Ref<Object> second = NewObject("Second");
    const Ref<Recorder> a = first->Add<Recorder>("a");
    second->Add<Recorder>("b");
    first->Add<Recorder>("c");
    host.Step();
    Recorder::Take();

    // After a whole frame switched off, the component joins the end of the order when it returns.
    // The result is b, c, a, although it was added first, and a phase finishes for all three
    // before the next begins.
    a->SetEnabled(false);
    host.Step();
    a->SetEnabled(true);
    Recorder::Take();
    host.Step();
    EXPECT_THAT(Recorder::Take(), ElementsAre("b physics", "c physics", "a physics", "b frame", "c frame", "a frame",
                                              "b late", "c late", "a late"));
}

TEST_F(ComponentTest, AThrowingStepEndsAloneIsLoggedWithItsSourceAndTheFrameGoesOn) {
    const Ref<Object> object = NewObject("Broken");
    object->Add<Faulty>();
    object->Add<Recorder>("after");
    // The exception does not leave Add. It is logged with the component's type and the object's
    // name behind its message.
    EXPECT_THAT(host.TakeErrors(), ElementsAre("cannot create in Faulty on \"Broken\""));

    // Two frames give two errors, and the recorder added after the faulty component still gets its
    // full set of steps in both.
    host.Step(2);
    EXPECT_THAT(host.TakeErrors(), ElementsAre(HasSubstr("cannot step"), HasSubstr("cannot step")));
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("after create", "after enable", "after start", "after physics", "after frame", "after late",
                            "after physics", "after frame", "after late"));
}

TEST_F(ComponentTest, WhatAStepLogsCarriesItsSource) {
    struct Talker : Component {
        void OnFrame() override { Log::Error("out of bricks"); }
    };
    NewObject("Truck")->Add<Talker>();
    host.Step();
    EXPECT_THAT(host.TakeErrors(), ElementsAre("out of bricks in Talker on \"Truck\""));
    // The source is added only while a component's step is running, so a message from the test
    // itself is logged as it is.
    Log::Error("from outside");
    EXPECT_THAT(host.TakeErrors(), ElementsAre("from outside"));
}

TEST_F(ComponentTest, PauseAndQuitNoticesReachRunningComponents) {
    NewObject("Shown")->Add<Recorder>("shown");
    const Ref<Object> hidden = NewObject("Hidden");
    hidden->Add<Recorder>("hidden");
    host.Step();
    // Hidden only after it has run for a frame, so that being inactive, and not a missing start,
    // is what keeps the notices away.
    hidden->SetActive(false);
    Recorder::Take();

    host.Runtime().SetPaused(true);
    host.Runtime().SetPaused(false);
    host.Runtime().Quit();
    EXPECT_THAT(Recorder::Take(), ElementsAre("shown pause", "shown resume", "shown quit"));
}

// Runs eight frames in a host of its own and returns what they wrote. Spawned children spawn
// further children, so one different draw changes the rest of the run and shows up in labels and
// child counts.
std::vector<std::string> RunSeeded(std::uint64_t seed) {
    /// Spawns a few more of its kind at random and records where they went.
    struct Spawner : Recorder {
        using Recorder::Recorder;
        void OnFrame() override {
            // The first draw decides whether to spawn and the second names the child. Both their
            // number and their order shape everything that follows.
            if (Random::Value() < 0.5f) return;
            const Ref<Object> child = Owner()->AddChild(Concat(Random::Range(0, 100)));
            child->Add<Spawner>(Concat(label, '.', child->name));
        }
        void OnLateFrame() override { Write(Concat(Owner()->ChildCount())); }
    };
    tests::TestHost host({.seed = seed});
    // The list outlives a host, so events of an earlier run must go before this one is recorded.
    Recorder::Take();
    NewObject("Root")->Add<Spawner>("root");
    host.Step(8);
    return Recorder::Take();
}

TEST(ComponentRunTest, TheSameSeedGivesTheSameRun) {
    const std::vector<std::string> run = RunSeeded(7);
    // Guards against a run so short that comparing two of them would prove little.
    EXPECT_GT(run.size(), 20u);
    EXPECT_EQ(RunSeeded(7), run);
    EXPECT_NE(RunSeeded(8), run);
}

}  // namespace
