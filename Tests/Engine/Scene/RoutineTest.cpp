/*
 * Checks how routines start, wait, nest and end. StartRoutine runs a routine at once up to its
 * first wait, and later host steps resume it when a frame, a span of scaled time or another
 * routine has passed. Routines belong to a component and stop with it or with its object's
 * activity. The worker logs what its routines do, with frame numbers, and the tests compare that
 * log after a set number of steps.
 */
#include "Engine/Scene/Routine.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Component {
    Routine Waits() {
        log.emplace_back("begin");
        co_await kNextFrame;
        log.push_back(Concat("frame ", Time::Frame()));
        co_await Seconds{0.5f};
        log.push_back(Concat("frame ", Time::Frame()));
    }

    // Counts once at the start and once per frame after that, so n steps give n + 1 ticks.
    Routine Ticks() {
        for (;;) {
            ++ticks;
            ++beats;
            co_await kNextFrame;
        }
    }

    // Awaits in two ways: a routine it creates itself, and the handle of one that was started
    // separately.
    Routine Outer(RunningRoutine other) {
        log.emplace_back("outer");
        co_await Inner();
        log.emplace_back("inner done");
        co_await other;
        log.emplace_back("other done");
    }

    Routine Inner() {
        log.emplace_back("inner");
        co_await Seconds{0.1f};
    }

    Routine Throws() {
        log.emplace_back("throws");
        co_await kNextFrame;
        throw std::runtime_error("routine failed");
    }

    Routine AwaitsThrower() {
        co_await Throws();
        log.emplace_back("went on");
    }

    // Hides its owner from within, so it is still running when it loses the right to go on.
    Routine HidesItself() {
        Owner()->SetActive(false);
        log.emplace_back("after hiding");
        co_await kNextFrame;
        log.emplace_back("never");
    }

    /// Each link awaits the next; the last one waits for `wait` frames first.
    Routine Chain(int links, int wait) {
        if (links > 0) {
            co_await Chain(links - 1, wait);
        } else {
            for (int i = 0; i < wait; ++i) co_await kNextFrame;
        }
        ++finished;
    }

    void Ring() { log.push_back(Concat("ring ", Time::Frame())); }

    /// The ticks of every worker, which outlive them.
    static inline int beats = 0;

    std::vector<std::string> log;
    int ticks = 0;
    int finished = 0;
};

class RoutineTest : public tests::EngineTest {
protected:
    RoutineTest() {
        // Every step passes one physics step of time, so waits in seconds come down to a fixed
        // number of frames.
        host.input.elapsed = Time::kPhysicsStep;
        // The counter is static and would otherwise carry over from the test before.
        Worker::beats = 0;
    }

    Ref<Worker> worker = NewObject("Worker")->Add<Worker>();
};

TEST_F(RoutineTest, TheFirstStepRunsAtOnceThenItWaitsForFramesAndScaledSeconds) {
    const RunningRoutine running = worker->StartRoutine(worker->Waits());
    EXPECT_THAT(worker->log, ElementsAre("begin"));
    host.Step();
    EXPECT_THAT(worker->log, ElementsAre("begin", "frame 1"));

    // 0.5 s takes 25 steps. After 24 of them the routine still waits, and the next one, frame 26,
    // ends it.
    host.Step(24);
    EXPECT_EQ(worker->log.size(), 2u);
    EXPECT_TRUE(running.IsRunning());
    host.Step();
    EXPECT_THAT(worker->log, ElementsAre("begin", "frame 1", "frame 26"));
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(RoutineTest, AtTimeScaleZeroOnlyWaitsForFramesEnd) {
    Time::SetScale(0);
    host.Step();
    worker->StartRoutine(worker->Waits());
    worker->StartRoutine(worker->Ticks());
    host.Step(100);
    // The step before the start was frame 1, so the frame wait ends in frame 2. The wait in
    // seconds then stands still, as no scaled time passes.
    EXPECT_THAT(worker->log, ElementsAre("begin", "frame 2"));
    EXPECT_EQ(worker->ticks, 101);
    Time::SetScale(1);
    // The wait of 0.5 s needs 25 steps once time runs again; 26 are enough to end it.
    host.Step(26);
    EXPECT_EQ(worker->log.size(), 3u);
}

TEST_F(RoutineTest, ARoutineCanAwaitAnother) {
    const RunningRoutine other = worker->StartRoutine(worker->Inner());
    worker->StartRoutine(worker->Outer(other));
    EXPECT_THAT(worker->log, ElementsAre("inner", "outer", "inner"));
    host.StepSeconds(0.1f);
    // Both waits of 0.1 s began together, so awaiting the other routine adds no further frames.
    EXPECT_THAT(worker->log, ElementsAre("inner", "outer", "inner", "inner done", "other done"));

    // One that has ended already is no wait at all.
    worker->log.clear();
    worker->StartRoutine(worker->Outer(other));
    host.StepSeconds(0.1f);
    EXPECT_THAT(worker->log, ElementsAre("outer", "inner", "inner done", "other done"));
}

enum class Ending { DisableComponent, HideObject, HideParent, DestroyComponent, DestroyObject, Stop };

struct EndCase {
    Ending ending;
    /// Two before the change; a destroyed owner still gets the routines of the frame in which it goes.
    int beats;
};

class RoutineEndTest : public RoutineTest, public testing::WithParamInterface<EndCase> {};

TEST_P(RoutineEndTest, EndsWithItsOwnerOrItsObjectsActivity) {
    const Ref<Object> parent = NewObject("Parent");
    worker->Owner()->SetParent(parent);
    worker->StartRoutine(worker->Ticks());
    host.Step();
    // One tick at the start and one for the step; this is the base for the expected beats.
    ASSERT_EQ(worker->ticks, 2);

    switch (GetParam().ending) {
        case Ending::DisableComponent: worker->SetEnabled(false); break;
        case Ending::HideObject: worker->Owner()->SetActive(false); break;
        case Ending::HideParent: parent->SetActive(false); break;
        case Ending::DestroyComponent: Destroy(worker); break;
        case Ending::DestroyObject: Destroy(worker->Owner()); break;
        case Ending::Stop: worker->StopRoutines(); break;
    }
    // Three steps with the change in place, then three with the activity restored. A routine that
    // has ended must not come back, so just the disabled component reaches 2 + 6 = 8.
    host.Step(3);
    // A destroyed worker leaves the reference empty by now, so it must be tested before use.
    if (worker) worker->Owner()->SetActive(true);
    parent->SetActive(true);
    host.Step(3);
    EXPECT_EQ(Worker::beats, GetParam().beats);
}

INSTANTIATE_TEST_SUITE_P(Endings, RoutineEndTest,
                         testing::Values(EndCase{Ending::DisableComponent, 8}, EndCase{Ending::HideObject, 2},
                                         EndCase{Ending::HideParent, 2}, EndCase{Ending::Stop, 2},
                                         EndCase{Ending::DestroyComponent, 3}, EndCase{Ending::DestroyObject, 3}));

TEST_F(RoutineTest, OneThatHidesItsOwnOwnerRunsOnToItsNextWait) {
    worker->StartRoutine(worker->HidesItself());
    // Shown again before the next frame, yet the routine was dropped at its wait and does not
    // resume.
    worker->Owner()->SetActive(true);
    host.Step(2);
    EXPECT_THAT(worker->log, ElementsAre("after hiding"));
}

TEST_F(RoutineTest, StartingOneOnAnInactiveObjectOnlyWarns) {
    // Declared before the listener, which writes to it by reference, so that it is destroyed after
    // it.
    std::vector<LogMessage> messages;
    const LogListener listener([&](const LogMessage& message) { messages.push_back(message); });
    worker->Owner()->SetActive(false);
    // Not even the first step runs: the log stays empty, and the returned handle reads as not
    // running.
    const RunningRoutine running = worker->StartRoutine(worker->Waits());
    worker->Owner()->SetActive(true);
    host.Step(30);

    EXPECT_FALSE(running.IsRunning());
    EXPECT_THAT(worker->log, ElementsAre());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].type, LogType::Warning);
    EXPECT_THAT(messages[0].text, HasSubstr("\"Worker\" is inactive"));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutineAndIsLogged) {
    worker->StartRoutine(worker->Ticks());
    worker->StartRoutine(worker->AwaitsThrower());
    host.Step(3);
    EXPECT_THAT(host.TakeErrors(), ElementsAre("routine failed in Worker on \"Worker\""));
    // The awaiting routine goes on after the failed one; the exception is logged and not passed up
    // to it.
    EXPECT_THAT(worker->log, ElementsAre("throws", "went on"));
    EXPECT_EQ(worker->ticks, 4);
}

TEST_F(RoutineTest, AMemberRoutineEndsWithItsComponentWhoeverRunsIt) {
    const Ref<Worker> other = worker->Owner()->Add<Worker>();
    // The worker runs the routine, but it is a member of the other component and uses its data, so
    // it must end when that one is destroyed.
    worker->StartRoutine(other->Ticks());
    host.Step();
    Destroy(other);
    host.Step(3);
    EXPECT_FALSE(other);
    // One beat at the start, one in the first step and one in the frame in which the component
    // goes.
    EXPECT_EQ(Worker::beats, 3);
}

TEST_F(RoutineTest, DelayedCallsTakeMemberFunctionsAndEndWithTheirOwner) {
    worker->CallAfter(0.1f, &Worker::Ring);
    const Ref<Worker> doomed = NewObject("Doomed")->Add<Worker>();
    doomed->CallAfter(0.1f, &Worker::Ring);
    Destroy(doomed);
    // 0.1 s is five steps, so the call comes in frame 5; the remaining steps show that it comes
    // once.
    host.Step(10);
    EXPECT_THAT(worker->log, ElementsAre("ring 5"));
}

TEST_F(RoutineTest, AHundredThousandChainedRoutinesNeitherOverflowTheStackNorStall) {
    constexpr int kLinks = 100'000;
    worker->StartRoutine(worker->Chain(kLinks, 0));
    // With no frames to wait for, the whole chain ends inside StartRoutine. Nested resumes would
    // use stack for every link.
    EXPECT_EQ(worker->finished, kLinks + 1);

    worker->finished = 0;
    worker->StartRoutine(worker->Chain(kLinks, 2));
    host.Step();
    // The last link waits for two frames, so nothing has finished after one; in the second all
    // links end within the same frame.
    EXPECT_EQ(worker->finished, 0);
    host.Step();
    EXPECT_EQ(worker->finished, kLinks + 1);

    // Dropping a whole waiting chain at once unwinds it link by link, too.
    worker->finished = 0;
    // A wait of five frames keeps the chain suspended when its owner goes at the end of the first.
    worker->StartRoutine(worker->Chain(kLinks, 5));
    Destroy(worker->Owner());
    host.Step(6);
    EXPECT_FALSE(worker);
}

}  // namespace
