/*
 * Feeds the error overlay with log entries and a real exception, then follows its fade. Steps last
 * a quarter of a second, so the fade of three seconds takes 12 of them. The overlay's dt holds the
 * time since the latest error and t the strength still shown, which also sets the alpha of its
 * text and background.
 */
#include "Main/screens/ExceptionHandler.h"

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

class Failing : public Component {
public:
    void OnFrame() override {
        // The flag lets a test throw in exactly one step and then let the object run on quietly.
        if (fail) throw std::runtime_error("the stack fell over");
    }
    bool fail = false;
};

class ExceptionHandlerTest : public GameStateTest {
protected:
    explicit ExceptionHandlerTest(Settings settings = {}) : GameStateTest(std::move(settings)) {
        host.input.elapsed = 0.25f;
        overlay = NewObject("Overlay")->Add<ExceptionHandler>();
        host.Step();
    }

    Ref<ExceptionHandler> overlay;
};

TEST_F(ExceptionHandlerTest, AnErrorShowsAtOnceAndFadesOutOverThreeSeconds) {
    EXPECT_EQ(overlay->t, 0) << "nothing shows at first";
    Log::Warning("a warning");
    Log::Info("a note");
    host.Step();
    EXPECT_EQ(overlay->error, "");
    EXPECT_EQ(overlay->t, 0);

    Log::Write({LogType::Error, "no house to build", "in House on \"Plot\""});
    EXPECT_EQ(overlay->error, "Error: no house to build\nin House on \"Plot\"");
    // Six steps of 0.25 s make 1.5 s, half of the fade.
    host.Step(6);
    EXPECT_FLOAT_EQ(overlay->t, 0.5f) << "half way through the ease";
    EXPECT_FLOAT_EQ(overlay->style.normal.textColor.a, 0.5f);
    EXPECT_THAT(overlay->style.normal.background->Pixel(0, 0), Within(Color{1, 1, 1, 0.5f}, 0.01f));

    // A newer one replaces the text and starts again from full.
    const Ref<Failing> failing = NewObject("Stack")->Add<Failing>();
    failing->fail = true;
    host.Step();
    failing->fail = false;
    EXPECT_THAT(overlay->error, testing::StartsWith("Exception: the stack fell over\n"));
    // The new error set the clock back to 0 within this step. One step later t is above 0.98,
    // where a straight fade would give 0.92. Eleven steps are 2.75 s, still visible, and the
    // twelfth reaches 3 s and zero.
    EXPECT_EQ(overlay->dt, 0);
    host.Step();
    EXPECT_GT(overlay->t, 0.98f);
    host.Step(10);
    EXPECT_GT(overlay->t, 0);
    host.Step();
    EXPECT_EQ(overlay->t, 0);
    host.Step(8);
    EXPECT_EQ(overlay->t, 0) << "and stays out";
    EXPECT_EQ(overlay->dt, overlay->time);
    // The written error and the exception count, the warning and the note do not.
    EXPECT_EQ(host.TakeErrors().size(), 2u);
}

TEST_F(ExceptionHandlerTest, ADisabledOverlayHearsNothing) {
    overlay->SetEnabled(false);
    Log::Error("unheard");
    // Enabling the overlay again must not replay what was logged in between.
    overlay->SetEnabled(true);
    host.Step();
    EXPECT_EQ(overlay->error, "");
    host.TakeErrors();
}

class DevelopmentOverlayTest : public ExceptionHandlerTest {
protected:
    DevelopmentOverlayTest() : ExceptionHandlerTest({.isDevelopmentBuild = true}) {}
};

TEST_F(DevelopmentOverlayTest, ADevelopmentBuildShowsNoError) {
    Log::Error("read in the log instead");
    host.Step();
    EXPECT_EQ(overlay->error, "");
    host.TakeErrors();
}

}  // namespace
}  // namespace tests
