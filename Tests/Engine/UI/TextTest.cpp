/*
 * Checks the glyph quads of a Text, its outline values, its best-fit size and its alignment.
 * Settings are changed and the results read straight from the component, without running a frame.
 * The best-fit tests measure the same string again with FontLayout, so the chosen size is compared
 * with the real extent of the text and not with fixed numbers that would depend on the font.
 */
#include "Engine/UI/Text.h"

#include <cmath>

#include "Engine/UI/Outline.h"
#include "UiTest.h"

namespace tests {
namespace {

using namespace engine;

using TextTest = UiTest;

TEST_F(TextTest, OutlinesComeFromTheDistanceField) {
    const Ref<Text> text = AddRect(canvasObject, "Label", {}, {400, 100})->Owner()->Add<Text>();
    text->text = "Play";
    text->fontSize = 48;
    ASSERT_EQ(text->Vertices().size(), 4u * 6);
    // An edge of 0.5 is the letter's own contour, meaning no rim; lower values lie further out in
    // the distance field.
    EXPECT_FLOAT_EQ(text->Vertices()[0].outlineEdge, 0.5f);

    text->outlineWidth = 2;
    text->outlineColor = Color::FromHex(0x0000ff);
    EXPECT_LT(text->Vertices()[0].outlineEdge, 0.5f);
    EXPECT_EQ(text->Vertices()[0].outline, (Color32{0, 0, 255, 255}));
    // A wider rim reaches further out of the glyph.
    const float thin = text->Vertices()[0].outlineEdge;
    text->outlineWidth = 4;
    EXPECT_LT(text->Vertices()[0].outlineEdge, thin);

    // Cleared first, so that the rim and the black colour below can come only from the Outline
    // component.
    text->outlineWidth = 0;
    const Ref<Outline> outline = text->Owner()->Add<Outline>();
    outline->effectColor = kBlack;
    outline->distance = {3, 3};
    // An Outline on an Image adds shifted copies, but here the vertex count stays the same: the
    // effect becomes a rim in the distance field.
    EXPECT_EQ(text->Vertices().size(), 4u * 6);
    EXPECT_LT(text->Vertices()[0].outlineEdge, 0.5f);
    EXPECT_EQ(text->Vertices()[0].outline, (Color32{0, 0, 0, 255}));
}

TEST_F(TextTest, BestFitShrinksToTheRectangleAndPreferredSizeIgnoresIt) {
    const Ref<Text> text = AddRect(canvasObject, "Title", {}, {200, 60})->Owner()->Add<Text>();
    text->text = "LEVEL COMPLETED";
    text->bestFit = true;
    text->maxSize = 80;
    const float shown = text->ShownSize();
    EXPECT_LT(shown, 40);
    EXPECT_GE(shown, text->minSize);
    // Measured at the rectangle's width of 200, the wrapped lines must fit its height of 60, with
    // a little room for rounding.
    EXPECT_LE(FontLayout::Measure(text->text, {.size = shown, .wrap = true}, 200).y, 60.01f);

    text->bestFit = false;
    text->fontSize = 30;
    // Wider than the rectangle, so the preferred size is that of the unwrapped text at fontSize;
    // wrapping it into 200 then needs more height.
    EXPECT_GT(text->PreferredSize().x, 200);
    EXPECT_GT(text->PreferredHeight(200), text->PreferredSize().y);
}

TEST_F(TextTest, BestFitTakesTheLargestWholeSizeThatFits) {
    struct Case {
        const char* text;
        Vector2 box;
        bool wrap;
    };
    const Case cases[] = {
        {"7", {300, 200}, true},                              // fits at the largest size
        {"16", {38, 30}, false},                              // a counter in a small badge
        {"LEVEL COMPLETED", {200, 60}, true},                 // wraps onto lines
        {"Hire a carrier for the sawmill", {260, 90}, true},  // many words, several breaks
        {"1234567890", {120, 40}, false},                     // one long word, not wrapped
        {"W", {4, 4}, true},                                  // fits at no size: the smallest
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Ref<Text> text = AddRect(canvasObject, "Label", {}, c.box)->Owner()->Add<Text>();
        text->text = c.text;
        text->wrap = c.wrap;
        text->bestFit = true;
        text->minSize = 10;
        text->maxSize = 80;
        const float shown = text->ShownSize();
        // Unwrapped text is measured with no width limit, so a line that is too long shows up as a
        // width beyond the box.
        const auto fits = [&](float size) {
            const Vector2 measured =
                FontLayout::Measure(c.text, {.size = size, .wrap = c.wrap}, c.wrap ? c.box.x : INFINITY);
            return measured.x <= c.box.x + 0.01f && measured.y <= c.box.y + 0.01f;
        };
        EXPECT_EQ(shown, std::floor(shown));
        // At the smallest size the text may still not fit, as with the W in a 4 by 4 box, so
        // nothing is claimed there.
        if (shown > text->minSize) {
            EXPECT_TRUE(fits(shown));
        }
        // At the largest size there is no next size to try, as with the 7.
        if (shown < text->maxSize) {
            EXPECT_FALSE(fits(shown + 1));
        }
        // What fits at the answer fits at every size below it.
        for (float size = text->minSize + 1; size < shown; ++size) EXPECT_TRUE(fits(size)) << size;
    }
}

TEST_F(TextTest, TheLetterQuadsSitInTheRectangleAsAligned) {
    const Ref<RectTransform> rect = AddRect(canvasObject, "Coins", {}, {300, 100});
    const Ref<Text> text = rect->Owner()->Add<Text>();
    text->text = "1500";
    text->fontSize = 40;
    text->alignment = TextAnchor::MiddleCenter;
    float left = 1e9f, right = -1e9f;
    for (const SheetVertex& vertex : text->Vertices()) {
        left = std::min(left, vertex.position.x);
        right = std::max(right, vertex.position.x);
    }
    // The rectangle is centred on x = 0, so centred text reaches about equally far both ways. The
    // tolerance allows for uneven space beside the outer glyphs.
    EXPECT_NEAR(left + right, 0, 4);
    text->alignment = TextAnchor::UpperLeft;
    text->wrap = false;
    float leftmost = 1e9f;
    for (const SheetVertex& vertex : text->Vertices()) leftmost = std::min(leftmost, vertex.position.x);
    // Quads reach past the letters by the distance field's margin.
    EXPECT_NEAR(leftmost + Font::kSpread * 40 / Font::kBaseSize, -150, 3);
}

}  // namespace
}  // namespace tests
