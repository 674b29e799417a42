/*
 * Checks what canvases hand to the renderer: their scale, the sheets of vertices for the screen
 * and the groups for the world. Each drawing test builds a small tree of objects under a canvas,
 * calls Draw and inspects the returned list. An image adds six vertices, so vertex counts tell
 * which images were drawn and in what order.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/UI/RectMask.h"
#include "Engine/UI/Text.h"
#include "UiTest.h"

namespace tests {
namespace {

using namespace engine;

using CanvasTest = UiTest;

// Smallest rectangle around the vertices, ignoring depth. The list must not be empty, or the
// starting limits would give a negative size.
Rect Bounds(const std::vector<SheetVertex>& vertices) {
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const SheetVertex& vertex : vertices) {
        low = Min(low, Vector2{vertex.position.x, vertex.position.y});
        high = Max(high, Vector2{vertex.position.x, vertex.position.y});
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST(CanvasScaleTest, MatchesWidthHeightOrABlendInLogSpace) {
    struct Case {
        Vector2Int screen;
        float match;
        float expected;
    };
    // The expected values follow from a reference of 1080 by 1920. Matching the height of 2520
    // gives 2520 / 1920 = 1.3125. At 2160 by 960 the width asks for 2 and the height for 0.5;
    // halfway between them in log space is 1, where a plain average would give 1.25.
    const Case cases[] = {{{540, 960}, 0, 0.5f},      {{1080, 1920}, 1, 1},   {{1080, 2520}, 0, 1},
                          {{1080, 2520}, 1, 1.3125f}, {{2160, 960}, 0.5f, 1}, {{1440, 1920}, 1, 1}};
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFactor(c.screen), c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
    Canvas pixels;
    pixels.scaleWithScreen = false;
    EXPECT_EQ(pixels.ScaleFactor({540, 960}), 1);
}

TEST_F(CanvasTest, ScreenCanvasesDrawInPixelsFromTheBottomLeftBySortOrder) {
    // Half the reference size, so everything is drawn at a scale of 0.5.
    host.input.screen = {540, 960};
    const Ref<Image> image = AddImage(canvasObject, "Image", {100, 0}, {100, 100});
    image->color = Color::FromHex(0xff0000);
    const Ref<Object> overlayObject = NewObject("Overlay");
    const Ref<Canvas> overlay = overlayObject->Add<Canvas>();
    overlay->sortOrder = 5;
    AddImage(overlayObject, "Cover", {}, {1080, 1920});
    // Lower than the overlay's 5, so this canvas must fill the first six vertices and the overlay
    // the last six.
    canvas->sortOrder = 1;

    const DrawList picture = Draw({.screen = {540, 960}});
    ASSERT_EQ(picture.screenSheets.size(), 1u);  // Same texture and no clip: one batch, the overlay last.
    const std::vector<SheetVertex>& vertices = picture.screenSheets[0].vertices;
    ASSERT_EQ(vertices.size(), 12u);
    const Rect drawn = Bounds({vertices.begin(), vertices.begin() + 6});
    // The middle of the screen is (270, 480). The offset of 100 becomes 50 and the size 50, so the
    // centre is (320, 480) and the corner (295, 455).
    EXPECT_THAT(drawn.Min(), Near(Vector2{295, 455}));
    EXPECT_THAT(drawn.Size(), Near(Vector2{50, 50}));
    EXPECT_EQ(vertices[0].color, (Color32{255, 0, 0, 255}));
    EXPECT_THAT(Bounds({vertices.begin() + 6, vertices.end()}).Size(), Near(Vector2{540, 960}));
}

TEST_F(CanvasTest, InactiveAndDisabledPartsAreNotDrawnAndMasksClip) {
    const Ref<RectTransform> viewport = AddRect(canvasObject, "Viewport", {}, {200, 200});
    viewport->Owner()->Add<RectMask>();
    // Reaches from 50 to 250 across, past the viewport's edge at 100, so part of it has to be
    // clipped.
    AddImage(viewport->Owner(), "Inside", {150, 0}, {200, 100});
    AddImage(canvasObject, "Hidden", {}, {10, 10})->Owner()->SetActive(false);
    AddImage(canvasObject, "Disabled", {}, {10, 10})->SetEnabled(false);

    const DrawList picture = Draw();
    ASSERT_EQ(picture.screenSheets.size(), 1u);
    ASSERT_TRUE(picture.screenSheets[0].clip);
    // In screen pixels: the middle, (540, 960), less half of the viewport's 200.
    EXPECT_EQ(*picture.screenSheets[0].clip, (Rect{440, 860, 200, 200}));
    // One image's worth: the hidden and the disabled one add nothing.
    EXPECT_EQ(picture.screenSheets[0].vertices.size(), 6u);
}

TEST_F(CanvasTest, WorldCanvasesStandInTheWorldAsOneGroupEach) {
    const Ref<Object> board = NewObject("Board");
    board->SetPosition({0, 2, 5});
    board->SetLocalScale({0.01f, 0.01f, 0.01f});
    const Ref<Canvas> world = board->Add<Canvas>();
    world->mode = Canvas::Mode::World;
    world->sortOrder = 3;
    board->Get<RectTransform>()->SetSizeDelta({200, 100});
    AddImage(board, "Panel", {}, {200, 100});
    AddRect(board, "Label", {}, {200, 100})->Owner()->Add<Text>()->text = "Hi";

    const DrawList picture = Draw();
    ASSERT_EQ(picture.worldSheets.size(), 1u);
    const SheetGroup& group = picture.worldSheets[0];
    EXPECT_EQ(group.order, 3);
    EXPECT_THAT(group.origin, Near(Vector3{0, 2, 5}));
    // The panel and the label need separate sheets, because letters are drawn from a distance
    // field.
    ASSERT_EQ(group.sheets.size(), 2u);
    EXPECT_TRUE(group.sheets[1].distanceField);
    const Rect panel = Bounds(group.sheets[0].vertices);
    // Vertices are in world units. The panel's 200 by 100 at a scale of 0.01 is 2 by 1 around (0,
    // 2), so its corner is (-1, 1.5).
    EXPECT_THAT(panel.Min(), Near(Vector2{-1, 1.5f}));
    EXPECT_THAT(panel.Size(), Near(Vector2{2, 1}));
    EXPECT_FLOAT_EQ(group.sheets[0].vertices[0].position.z, 5);
    EXPECT_TRUE(picture.screenSheets.empty());
}

}  // namespace
}  // namespace tests
