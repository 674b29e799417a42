/*
 * Checks the first-level tutorial: when it runs, where its pointer stands, how its steps advance
 * and what ends it. The fixture links a screen controller, a tutorial and a hint object; tests
 * call PointTo directly for the pointer alone, or go through the controller's Tut for whole steps.
 * Level and game state are shared data that the tutorial reads on a frame, so tests set them
 * before stepping the host.
 */
#include "Main/screens/Tutorial.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Main/screens/CanvasController.h"
#include "Other/Extentions/ExtensionData.h"
#include "ScreensTest.h"

namespace tests {
namespace {

using namespace engine;

/// A pointer on a screen canvas, laid out as the tutorial expects: three captions, then the arrow whose holder
/// holds the image that bobs.
class TutorialTest : public ScreensTest {
protected:
    TutorialTest() {
        // Makes a host frame exactly one physics step long, so the height of the bobbing image
        // follows from the number of steps.
        host.input.elapsed = Time::kPhysicsStep;
        const Ref<Object> camera = NewObject("Camera");
        camera->tag = "MainCamera";
        camera->SetPosition({0, 10, -10});
        camera->SetEulerAngles({45, 0, 0});
        camera->Add<Camera>();
        controller = NewObject("Screens")->Add<CanvasController>();
        hint = NewObject("Hint");
        controller->tutorialHint = hint;

        const Ref<Object> canvas = NewObject("Tutorial");
        canvas->Add<Canvas>();
        const Ref<Object> pointer = canvas->AddChild("Pointer");
        pointer->Add<RectTransform>();
        // The fourth part, index 3, is the arrow. The image sits two levels below it, and PointTo
        // must find it there as its pointerVisual.
        for (int i = 0; i < 4; ++i) pointer->AddChild("Part")->Add<RectTransform>();
        image = pointer->ChildAt(3)->AddChild("Holder")->AddChild("Image")->Add<RectTransform>();
        pointer->ChildAt(3)->ChildAt(0)->Add<RectTransform>();
        image->SetSizeDelta({100, 100});
        tutorial = canvas->Add<Tutorial>();
        tutorial->pointer = pointer;
        controller->tutorial = tutorial;
        target = NewObject("House");
        target->SetPosition({2, 0, 4});
    }

    Ref<CanvasController> controller;
    Ref<Tutorial> tutorial;
    Ref<Object> hint;
    Ref<RectTransform> image;
    Ref<Object> target;
};

// The level is set before the first frame, so that frame already ends the tutorial. A later
// PointTo must then leave no target behind.
TEST_F(TutorialTest, OutsideTheFirstLevelItSwitchesItselfOff) {
    Set(Data::Level, 2);
    host.Step();
    EXPECT_TRUE(tutorial->isDone);
    EXPECT_FALSE(tutorial->Owner()->IsActiveSelf());
    tutorial->PointTo(target, 1, false);
    EXPECT_FALSE(tutorial->pointTarget) << "it points at nothing";
}

TEST_F(TutorialTest, ThePointerStandsThreeUnitsOverItsTargetAndBobs) {
    Set(Data::Level, 1);
    GameController::State = GameState::Playing;
    host.Step();
    EXPECT_FALSE(tutorial->pointer->IsActiveSelf()) << "hidden until it points";
    tutorial->PointTo(target, 5, false);
    EXPECT_EQ(tutorial->pointerVisual, image);
    EXPECT_TRUE(tutorial->showedTutorials.empty()) << "the pointer has no fifth child";
    host.Step(25);
    ASSERT_TRUE(tutorial->pointer->IsActiveSelf());
    // The target stands at (2, 0, 4), so the point aimed at is (2, 3, 4), projected through the
    // same main camera.
    const Vector3 aim = Camera::Main()->WorldToScreenPoint(target->Position() + Vector3{0, 3, 0});
    EXPECT_THAT(tutorial->p, Within(Vector2{aim.x, aim.y}, 0.01f));
    const std::optional<Vector2> onPointer = tutorial->pointer->Get<RectTransform>()->ScreenToLocal(tutorial->p);
    ASSERT_TRUE(onPointer);
    EXPECT_THAT(*onPointer, Within(Vector2{0, 0}, 0.05f)) << "its origin lies on that point of the screen";
    // 2 units a step: up to 40 in 20 steps, then down.
    EXPECT_NEAR(image->AnchoredPosition().y, 30, 1e-3f);

    // The target is still set, so only the change of state can hide the pointer.
    GameController::State = GameState::Pause;
    host.Step();
    EXPECT_FALSE(tutorial->pointer->IsActiveSelf());
}

TEST_F(TutorialTest, TheSecondReturnToTheFirstStepEndsTheTutorial) {
    Set(Data::Level, 1);
    GameController::State = GameState::Playing;
    host.Step();
    const Ref<Object> wood = NewObject("Wood");
    // Going back from 1 to 0 completes a cycle: the fourth call makes it one and the sixth two,
    // which ends the tutorial. The repeated 1 adds nothing, and each step is recorded once in
    // showedTutorials.
    const int steps[] = {0, 1, 1, 0, 1, 0};
    for (int i = 0; i < static_cast<int>(std::size(steps)); ++i) {
        EXPECT_TRUE(tutorial->Owner()->IsActiveSelf()) << "before call " << i + 1;
        controller->Tut(steps[i] == 0 ? wood : target, steps[i], false);
        host.Step();
    }
    EXPECT_EQ(tutorial->cycleCount, 2);
    EXPECT_FALSE(tutorial->Owner()->IsActiveSelf()) << "ended by the last call";
    EXPECT_FALSE(hint->IsActiveSelf());
    EXPECT_EQ(tutorial->showedTutorials, (std::vector<int>{0, 1}));
}

TEST_F(TutorialTest, ALevelLeftBeforeTheEndTakesTheHelpWithIt) {
    Set(Data::Level, 1);
    GameController::State = GameState::Playing;
    host.Step();
    controller->Tut(target, 0, false);
    // Switched on by hand so that the last check proves the hint was turned off by leaving the
    // level, whatever Tut did to it.
    hint->SetActive(true);
    Set(Data::Level, 2);
    host.Step();
    EXPECT_FALSE(tutorial->Owner()->IsActiveSelf());
    EXPECT_FALSE(hint->IsActiveSelf());
}

// No frame runs after the Tut calls, so the calls themselves must swap the captions. Step 0 uses
// child 0 and step 1 child 1, and the earlier caption has to go when the next appears.
TEST_F(TutorialTest, EachStepShowsItsOwnCaptionOverTheGlow) {
    Set(Data::Level, 1);
    host.Step();
    controller->Tut(target, 0, false);
    controller->Tut(target, 1, false);
    const Ref<Object> pointer = tutorial->pointer;
    EXPECT_FALSE(pointer->ChildAt(0)->IsActiveSelf());
    EXPECT_TRUE(pointer->ChildAt(1)->IsActiveSelf());
    EXPECT_TRUE(pointer->ChildAt(Tutorial::kGlow[0])->IsActiveSelf());
    EXPECT_TRUE(pointer->ChildAt(Tutorial::kArrow[0])->IsActiveSelf());
    EXPECT_FALSE(hint->IsActiveSelf()) << "the player has moved";
}

}  // namespace
}  // namespace tests
