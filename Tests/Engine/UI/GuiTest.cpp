/*
 * Checks the immediate-mode drawing calls by running a frame and reading the sheets it produces.
 * The tests put calls into the painter's callback, and Draw runs a frame whose GUI pass invokes
 * it. Those calls count y down from the top of an 800 by 600 screen, while the vertices read back
 * count y up from the bottom. The callbacks capture test locals by reference, so a frame has to
 * run while those locals are alive.
 */
#include "Engine/UI/Gui.h"

#include "Engine/Scene/Scene.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

/// Draws whatever its callback draws, in the immediate-mode pass.
class Painter : public Component {
public:
    std::function<void()> paint;
    void OnGui() override {
        // Calling an empty std::function throws, so a frame without a callback has to skip it.
        if (paint) paint();
    }
};

class GuiTest : public EngineTest {
protected:
    GuiTest() : EngineTest({.screen = {800, 600}}) { painter = NewObject("Painter")->Add<Painter>(); }

    DrawList Draw() {
        DrawList picture;
        host.Runtime().Frame({.screen = {800, 600}}, &picture);
        return picture;
    }

    Ref<Painter> painter;
};

TEST_F(GuiTest, TexturesAreStretchedIntoRectanglesFromTheTopLeftWithTheTint) {
    const auto icon = std::make_shared<Texture>(64, 64, kWhite);
    painter->paint = [&] {
        Gui::SetTint({1, 0, 0, 0.5f});
        Gui::DrawTexture({10, 20, 50, 40}, icon);
    };
    const DrawList picture = Draw();
    ASSERT_EQ(picture.screenSheets.size(), 1u);
    const Sheet& sheet = picture.screenSheets[0];
    EXPECT_EQ(sheet.texture, icon);
    ASSERT_EQ(sheet.vertices.size(), 6u);
    // The first corner is the bottom left: 20 + 40 from the top is 540 from the bottom.
    EXPECT_THAT(sheet.vertices[0].position, Near(Vector3{10, 540, 0}));
    // The first triangle runs bottom left, top left, top right. The top right corner is at x = 10
    // + 50 = 60 and y = 600 - 20 = 580.
    EXPECT_THAT(sheet.vertices[2].position, Near(Vector3{60, 580, 0}));
    // Half alpha is 127.5 of 255 and is expected to round up to 128.
    EXPECT_EQ(sheet.vertices[0].color, (Color32{255, 0, 0, 128}));
}

TEST_F(GuiTest, TheMatrixTurnsAboutAPivotClockwiseAndIsRestored) {
    painter->paint = [&] {
        const Matrix saved = Gui::DrawingMatrix();
        Gui::RotateAroundPivot(90, {100, 100});
        Gui::DrawTexture({100, 100, 20, 10}, nullptr);
        Gui::SetDrawingMatrix(saved);
        Gui::DrawTexture({0, 0, 10, 10}, nullptr);
    };
    const DrawList picture = Draw();
    ASSERT_EQ(picture.screenSheets.size(), 1u);
    const std::vector<SheetVertex>& vertices = picture.screenSheets[0].vertices;
    // The top right corner (120, 100) turns clockwise on the screen to (100, 120) in pass coordinates.
    EXPECT_THAT(vertices[2].position, Within(Vector3{100, 480, 0}, 1e-3f));
    // The second quad starts at vertex 6. Its top left corner stays in the screen's corner only if
    // the saved matrix really replaced the rotation.
    EXPECT_THAT(vertices[6 + 1].position, Near(Vector3{0, 600, 0}));
}

TEST_F(GuiTest, LabelsMeasureDrawWithTheirStyleAndLayOutDownwards) {
    GuiStyle style;
    style.fontSize = 30;
    style.normal.textColor = kWhite;
    style.normal.background = std::make_shared<Texture>(1, 1, kBlack);
    const Vector2 size = style.CalcSize("Hello");
    GuiStyle larger = style;
    larger.fontSize = 60;
    EXPECT_NEAR(larger.CalcSize("Hello").x, size.x * 2, 0.1f);
    style.wordWrap = true;
    // A width of 1.2 words holds one word but not two, so the three words take three lines, more
    // than 2.5 times the height of one.
    EXPECT_GT(style.CalcHeight("Hello Hello Hello", size.x * 1.2f), size.y * 2.5f);

    painter->paint = [&] {
        Gui::LayoutLabel("Hello", style);
        Gui::SetTint({1, 1, 1, 0.5f});
        Gui::LayoutLabel("<color=red>Hello</color>", style);
    };
    const DrawList picture = Draw();
    // Background, letters, background, letters.
    ASSERT_EQ(picture.screenSheets.size(), 4u);
    EXPECT_TRUE(picture.screenSheets[1].distanceField);
    EXPECT_THAT(picture.screenSheets[0].vertices[1].position, Near(Vector3{0, 600, 0}));
    // The second label starts one label height lower, although neither call gives a position.
    EXPECT_THAT(picture.screenSheets[2].vertices[1].position, Near(Vector3{0, 600 - size.y, 0}));
    EXPECT_EQ(picture.screenSheets[1].vertices[0].color, (Color32{255, 255, 255, 255}));
    // The markup's red is multiplied by the half-transparent tint, which was set after the first
    // label and so left that one opaque.
    EXPECT_EQ(picture.screenSheets[3].vertices[0].color, (Color32{255, 0, 0, 128}));
}

TEST_F(GuiTest, EachPassStartsWithAWhiteTintAndTheIdentity) {
    painter->paint = [&] {
        Gui::SetTint(kBlack);
        Gui::RotateAroundPivot(45, {});
    };
    Draw();
    Color tint;
    // Starts away from the identity, so the check below cannot pass unless the second callback has
    // run.
    Matrix matrix = Matrix::Place({1, 1, 1});
    painter->paint = [&] {
        tint = Gui::Tint();
        matrix = Gui::DrawingMatrix();
    };
    Draw();
    EXPECT_EQ(tint, kWhite);
    EXPECT_EQ(matrix, Matrix{});
}

}  // namespace
}  // namespace tests
