/*
 * Checks which object a press, tap or drag reaches, and when its listeners hear of it. The fixture
 * puts one button in the middle of the canvas and counts its clicks; the tests then cover it, hide
 * it, drag over it or add canvases in the world. Taps are given in canvas units from the middle
 * and pass through whole frames of the host, so the order of input, listeners and frame steps is
 * tested too.
 */
#include "Engine/UI/EventSystem.h"

#include <stdexcept>

#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"
#include "UiTest.h"

namespace tests {
namespace {

using namespace engine;

class EventSystemTest : public UiTest {
protected:
    EventSystemTest() {
        // The button covers -100 to 100 across and -50 to 50 upwards, which the positions in the
        // tests rely on.
        button = AddImage(canvasObject, "Button", {0, 0}, {200, 100})->Owner()->Add<Button>();
        button->onClick.Add([this] { ++clicks; });
        host.Step();
    }

    Ref<Button> button;
    int clicks = 0;
};

TEST_F(EventSystemTest, ATapOnAButtonClicksItOnceAndTintsItWhileHeld) {
    host.Press(Pixel({50, 20}));
    host.Step();
    EXPECT_TRUE(button->IsPressed());
    Draw();
    EXPECT_EQ(button->Target()->tint, button->pressedColor);
    // Holding is not a click yet; the click comes with the release.
    EXPECT_EQ(clicks, 0);
    host.Release();
    host.Step();
    EXPECT_EQ(clicks, 1);
    Draw();
    EXPECT_EQ(button->Target()->tint, button->normalColor);

    // A tap shorter than a frame counts too.
    host.Press(Pixel({0, 0}));
    // Both ends of the tap fall between two steps, so looking just at whether the pointer is down
    // at the step would miss it.
    host.Release();
    host.Step();
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, NoClickWhenReleasedElsewhereNotInteractableOrHidden) {
    host.Press(Pixel({0, 0}));
    host.Step();
    // The press began on the button, but the release is outside it, so it does not count.
    host.MoveTo(Pixel({400, 400}));
    host.Release();
    host.Step();

    button->interactable = false;
    host.Tap(Pixel({0, 0}));
    Draw();
    EXPECT_EQ(button->Target()->tint, button->disabledColor);

    // Made interactable again, so that being inactive is the one thing left to stop the next tap.
    button->interactable = true;
    button->Owner()->SetActive(false);
    host.Tap(Pixel({0, 0}));
    // Covers all three attempts at once, since the count was not reset between them.
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, TheTopmostGraphicTakesTheTapAndRaycastTargetsDecide) {
    // A later sibling is drawn over the button and catches the tap.
    const Ref<Image> cover = AddImage(canvasObject, "Cover", {0, 0}, {50, 50});
    // The cover has no listener of its own, yet the tap does not pass through to the button
    // beneath.
    host.Tap(Pixel({0, 0}));
    EXPECT_EQ(clicks, 0);
    cover->raycastTarget = false;
    host.Tap(Pixel({0, 0}));
    EXPECT_EQ(clicks, 1);

    // A canvas of a higher order is over this one.
    const Ref<Object> popup = NewObject("Popup");
    popup->Add<Canvas>()->sortOrder = 10;
    AddImage(popup, "Shade", {}, {1080, 1920});
    host.Tap(Pixel({0, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, PointerOverUiFollowsTouchZeroAndSubtreesCanBeAsked) {
    // Ten units inside the button's right edge; the later move to 110 is ten units outside it.
    host.MoveTo(Pixel({90, 0}));
    host.Step();
    EXPECT_TRUE(EventSystem::IsPointerOverUI(0));
    EXPECT_FALSE(EventSystem::IsPointerOverUI(1));
    EXPECT_TRUE(EventSystem::IsOver(*button->Owner(), Pixel({90, 0})));
    // The button does lie at this point, but it is not below the empty child, which has no graphic
    // to hit.
    EXPECT_FALSE(EventSystem::IsOver(*canvasObject->AddChild("Empty"), Pixel({90, 0})));
    host.MoveTo(Pixel({110, 0}));
    host.Step();
    EXPECT_FALSE(EventSystem::IsPointerOverUI(0));
}

TEST_F(EventSystemTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    button->onClick.Add([]() { throw std::runtime_error("broken listener"); });
    button->onClick.Add([this] { clicks += 10; });
    host.Tap(Pixel({0, 0}));
    // The fixture's listener adds 1 and the last one adds 10, so 11 means the exception between
    // them stopped neither.
    EXPECT_EQ(clicks, 11);
    EXPECT_THAT(host.TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken listener")));
}

TEST_F(EventSystemTest, ADragOverAButtonScrollsInsteadOfClicking) {
    const Ref<ScrollRect> scroll = canvasObject->Add<ScrollRect>();
    scroll->content = button->Owner()->Get<RectTransform>();
    host.Press(Pixel({0, 0}));
    host.Step();
    // Still over the button, which reaches up to 50, so it is the drag and not leaving the button
    // that cancels the click.
    host.MoveTo(Pixel({0, 30}));
    host.Step();
    EXPECT_FALSE(button->IsPressed());
    host.Release();
    host.Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, ButtonsOnWorldCanvasesTakeTapsThroughTheCamera) {
    // Out of the way, as it would otherwise lie in the middle of the screen, where the sign is
    // tapped.
    button->Owner()->SetActive(false);
    const Ref<Object> board = NewObject("Board");
    board->SetPosition({0, 0, 10});
    // Makes the sign 2 units wide, so it reaches 1 unit to either side of the middle.
    board->SetLocalScale({0.01f, 0.01f, 0.01f});
    board->Add<Canvas>()->mode = Canvas::Mode::World;
    const Ref<Button> sign = AddImage(board, "Sign", {}, {200, 200})->Owner()->Add<Button>();
    sign->onClick.Add([this] { ++clicks; });
    const View view{.projection = Matrix::Perspective(60, 1080.0f / 1920, 0.1f, 100), .screen = {1080, 1920}};
    // The camera is known from this call, so it has to come before the taps on a world canvas.
    Draw(view);

    host.Tap(Pixel({0, 0}));
    EXPECT_EQ(clicks, 1);
    // One metre at ten metres is far from the middle of the screen.
    host.Tap(Pixel({400, 0}));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AWorldCanvasOfAHigherSortOrderTakesTheTapThoughFartherAway) {
    button->Owner()->SetActive(false);
    int near = 0, far = 0;
    // Builds a world canvas with one button at the given depth. The listener keeps a reference to
    // taps, so the counter has to outlive the button's use.
    const auto board = [&](const char* name, float z, int order, int& taps) {
        const Ref<Object> object = NewObject(name);
        object->SetPosition({0, 0, z});
        object->SetLocalScale({0.01f, 0.01f, 0.01f});
        const Ref<Canvas> canvas = object->Add<Canvas>();
        canvas->mode = Canvas::Mode::World;
        canvas->sortOrder = order;
        AddImage(object, "Sign", {}, {200, 200})->Owner()->Add<Button>()->onClick.Add([&taps] { ++taps; });
        return canvas;
    };
    // Both canvases have order 0 and cover the middle of the screen, so the nearer one takes the
    // first tap.
    const Ref<Canvas> front = board("Front", 5, 0, near);
    board("Back", 10, 0, far);
    const View view{.projection = Matrix::Perspective(60, 1080.0f / 1920, 0.1f, 100), .screen = {1080, 1920}};
    Draw(view);
    host.Tap(Pixel({0, 0}));
    EXPECT_EQ(near, 1);

    // Now -1 against 0: the farther canvas wins. There is no new Draw in between, so the order is
    // read when the tap arrives.
    front->sortOrder = -1;
    host.Tap(Pixel({0, 0}));
    EXPECT_EQ(far, 1);
    EXPECT_EQ(near, 1);
}

/// Notes, in its frame step, whether the button had been clicked by then.
class Watcher : public Component {
public:
    // Has to be set before the first frame, since OnFrame reads through it without a check.
    const int* clicks = nullptr;
    std::vector<int> seen;
    void OnFrame() override { seen.push_back(*clicks); }
};

TEST_F(EventSystemTest, TapsReachListenersBeforeTheFrameStepsOfTheSameFrame) {
    const Ref<Watcher> watcher = NewObject("Watcher")->Add<Watcher>();
    watcher->clicks = &clicks;
    host.Press(Pixel({0, 0}));
    host.Release();
    host.Step();
    // One frame ran, and the click was already counted in it. A 0 here would mean that listeners
    // run after the frame steps.
    EXPECT_EQ(watcher->seen, (std::vector<int>{1}));
}

TEST_F(EventSystemTest, ADestroyedButtonTakesNoTap) {
    Destroy(button->Owner());
    host.Tap(Pixel({0, 0}));
    EXPECT_EQ(clicks, 0);
    // Nothing is left to hit there either, not even an object without a listener.
    EXPECT_FALSE(EventSystem::HitAt(Pixel({0, 0})));
}

}  // namespace
}  // namespace tests
