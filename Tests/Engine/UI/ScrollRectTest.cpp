/*
 * Checks scrolling by drag, by scrollbar and by inertia, and the clipping of rows outside the
 * view. The fixture links a view, its content and a bar, and Drag feeds pointer input through the
 * host as a user would. The content is 800 taller than the view, so its anchored y runs from -400
 * at the top to 400 at the bottom. The normalized position and the bar's value run the other way,
 * from 1 at the top to 0.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectMask.h"
#include "Engine/UI/Scrollbar.h"
#include "UiTest.h"

namespace tests {
namespace {

using namespace engine;

/// A 400 × 400 view onto a column 1200 high whose top starts at the view's top.
class ScrollRectTest : public UiTest {
protected:
    ScrollRectTest() {
        const Ref<Image> frame = AddImage(canvasObject, "Scroll", {}, {400, 400});
        frame->Owner()->Add<RectMask>();
        scroll = frame->Owner()->Add<ScrollRect>();
        scroll->horizontal = false;
        // With its centre at -400 and a half height of 600, the content's top is at 200, the
        // view's top edge.
        content = AddRect(frame->Owner(), "Content", {0, -400}, {400, 1200});
        scroll->content = content;
        for (int i = 0; i < 12; ++i)
            AddImage(content->Owner(), "Row", {0, 550 - static_cast<float>(i) * 100}, {380, 90});
        const Ref<Image> bar = AddImage(canvasObject, "Bar", {210, 0}, {20, 400});
        scrollbar = bar->Owner()->Add<Scrollbar>();
        scrollbar->direction = Scrollbar::Direction::BottomToTop;
        scrollbar->handleRect = AddRect(bar->Owner(), "Handle", {}, {});
        scroll->verticalScrollbar = scrollbar;
        // Turned off and on again so that enabling happens with the content and the scrollbar
        // already assigned.
        scroll->SetEnabled(false);
        scroll->SetEnabled(true);
        host.Step();
    }

    // Moves in two halves so that there is a frame in mid-drag. The last move and the release
    // share one frame, so that frame has to apply the move before it ends the drag.
    void Drag(Vector2 from, Vector2 to) {
        host.Press(Pixel(from));
        host.Step();
        host.MoveTo(Pixel((from + to) / 2));
        host.Step();
        host.MoveTo(Pixel(to));
        host.Release();
        host.Step();
    }

    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    Ref<Scrollbar> scrollbar;
};

TEST_F(ScrollRectTest, DragsMoveTheContentWithinItsBoundsAndTheBarFollows) {
    EXPECT_NEAR(scroll->NormalizedPosition().y, 1, 1e-4f);
    // The handle shows the visible share of the content, 400 / 1200.
    EXPECT_NEAR(scrollbar->HandleSize(), 1.0f / 3, 1e-4f);
    EXPECT_NEAR(scrollbar->Value(), 1, 1e-4f);

    // Without inertia the content stays where the pointer leaves it, so exact positions can be
    // checked.
    scroll->inertia = false;
    Drag({0, 0}, {0, 200});
    EXPECT_NEAR(content->AnchoredPosition().y, -200, 1e-3f);
    // 200 of the 800 units are scrolled, which leaves 1 - 0.25 = 0.75.
    EXPECT_NEAR(scrollbar->Value(), 0.75f, 1e-3f);

    // Far past the end: it stops at the bottom of the content, and the other way at its top.
    Drag({0, 0}, {0, 1500});
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3f);
    EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 1e-4f);
    Drag({0, 0}, {0, -1500});
    EXPECT_NEAR(content->AnchoredPosition().y, -400, 1e-3f);
}

TEST_F(ScrollRectTest, TheScrollbarDrivesTheContentAndAFlickGlidesOn) {
    scrollbar->SetValue(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 400, 1e-3f);
    scrollbar->SetValue(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);

    // Starts from the middle, so the glide has 400 units of room before a bound could stop it.
    Drag({0, 0}, {0, 60});
    const float released = content->AnchoredPosition().y;
    host.Step(10);
    EXPECT_GT(content->AnchoredPosition().y, released + 1);
    host.Step(600);
    // An exact comparison: the velocity has to end at zero, not just become small.
    EXPECT_EQ(scroll->velocity, (Vector2{}));
}

TEST_F(ScrollRectTest, RowsOutsideTheViewAreClippedAndTakeNoTaps) {
    const DrawList picture = Draw();
    ASSERT_FALSE(picture.screenSheets.empty());
    bool clipped = false;
    // The clip is the view in screen pixels: 540 - 200 = 340, 960 - 200 = 760, and 400 each way.
    // Sheets without a clip are passed over.
    for (const Sheet& sheet : picture.screenSheets)
        if (sheet.clip) clipped = *sheet.clip == Rect{340, 760, 400, 400};
    EXPECT_TRUE(clipped);
    // Row 5 lies below the view, under the bottom-left corner of the screen's middle.
    EXPECT_FALSE(EventSystem::IsOver(*content->Owner(), Pixel({0, -250})));
    // The first row is centred at 550 - 400 = 150, inside the view. The point at -250 is also the
    // centre of a row, but lies below the view's lower edge at -200.
    EXPECT_TRUE(EventSystem::IsOver(*content->Owner(), Pixel({0, 150})));
}

}  // namespace
}  // namespace tests
