/*
 * Pins down what one frame does: the order of its stages and the time each stage reads. A
 * component logs its stages to a journal shared by all recorders and stores the deltas it saw,
 * while the tests set the elapsed time on the host and step it. The journal must be emptied before
 * the stretch a test looks at.
 */
#include <algorithm>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Recorder.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using tests::Recorder;

/// Notes what each step of a frame saw of the clock, and takes part in every stage of the frame.
struct Clock : Recorder {
    using Recorder::Recorder;
    void OnStart() override {
        Write("start");
        StartRoutine(EveryFrame());
    }
    // Writes no line, so "clock physics" is missing from the expected order below.
    void OnPhysicsStep() override { physicsDeltas.push_back(Time::Delta()); }
    void OnFrame() override {
        Write("frame");
        frameDeltas.push_back(Time::Delta());
    }
    void OnLateFrame() override { Write("late"); }

    Routine EveryFrame() {
        for (;;) {
            co_await kNextFrame;
            Write("routine");
        }
    }

    std::vector<float> physicsDeltas;
    std::vector<float> frameDeltas;
};

class FrameTest : public tests::EngineTest {
protected:
    // The clock member is built before this body runs, so its creation lines are dropped here.
    FrameTest() { Recorder::Take(); }

    Ref<Clock> clock = NewObject("Clock")->Add<Clock>("clock");
};

TEST_F(FrameTest, StepsComeInTheirOrder) {
    Application::Current().frameBegan.Add([] { Recorder::journal.emplace_back("frame began"); });
    const Ref<Recorder> doomed = NewObject("Doomed")->Add<Recorder>("doomed");
    host.input.elapsed = Time::kPhysicsStep;
    host.Step();
    // Drops the start-up lines of the first frame; only the second one is compared.
    Recorder::Take();

    // Destroying is deferred: the object still takes part in every stage of the next frame and is
    // disabled and destroyed after the late ones.
    Destroy(doomed->Owner());
    host.Step();
    EXPECT_THAT(Recorder::Take(),
                ElementsAre("frame began", "doomed physics", "clock frame", "doomed frame", "clock routine",
                            "clock late", "doomed late", "doomed disable", "doomed destroy"));
}

TEST_F(FrameTest, FrameTimeIsCappedAndReadsOnePhysicsStepInsideOne) {
    host.input.elapsed = 1;
    host.Step();
    EXPECT_THAT(clock->frameDeltas, ElementsAre(Time::kLongestFrame));
    EXPECT_EQ(clock->physicsDeltas.size(), 16u);
    EXPECT_THAT(clock->physicsDeltas, testing::Each(Time::kPhysicsStep));
}

TEST_F(FrameTest, AtTimeScaleZeroFramesGoOnAndPhysicsStepsDoNot) {
    Time::SetScale(0);
    host.input.elapsed = 0.1f;
    host.Step(5);
    EXPECT_THAT(clock->frameDeltas, ElementsAre(0, 0, 0, 0, 0));
    EXPECT_THAT(clock->physicsDeltas, ElementsAre());
    const std::vector<std::string> lines = Recorder::Take();
    // The routine starts during the first frame and first resumes in the second, so five frames
    // give four lines.
    EXPECT_EQ(std::ranges::count(lines, "clock routine"), 4) << "waits for a frame end at every frame but the first";

    Time::SetScale(0.5f);
    host.Step();
    // 0.1 s at half scale is 0.05 s, which holds two whole physics steps.
    EXPECT_THAT(clock->frameDeltas.back(), testing::FloatEq(0.05f));
    EXPECT_EQ(clock->physicsDeltas.size(), 2u);
}

}  // namespace
