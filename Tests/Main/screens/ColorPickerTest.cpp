#include "Main/screens/ColorPicker.h"

#include "Content/UI/ColorPickerWidget.h"
#include "Content/UI/Theme.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

/// The widget on a screen canvas at the reference size, so canvas units are pixels, its corner at `kCorner`.
class ColorPickerTest : public EngineTest {
protected:
    static constexpr Vector2 kCorner{100, 100};

    ColorPickerTest() : EngineTest({.screen = {1080, 1920}}) {
        picker =
            content::ColorPickerWidget::Build(content::Theme::ScreenCanvas(NewObject("Screens"), "Debug", 0), kCorner);
        host.Step();
    }

    Ref<Object> Part(std::string_view path) const { return picker->Owner()->FindChild(path); }
    Vector2 Size(std::string_view path) const { return Part(path)->Get<RectTransform>()->Size(); }
    Vector3 Knob(std::string_view control) const { return Part(std::string(control) + "/Knob")->LocalPosition(); }
    /// A point of a control on the screen, as shares of its width and height from its lower left.
    Vector2 At(std::string_view control, Vector2 share) const {
        const Vector3 corner = Part(control)->LocalPosition();
        return kCorner + Vector2{corner.x, corner.y} + Size(control) * share;
    }

    void Drag(Vector2 from, Vector2 to) {
        host.Press(from);
        host.Step();
        host.MoveTo(to);
        host.Step();
        host.Release();
        host.Step();
    }

    Ref<ColorPicker> picker;
};

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(ColorPickerTest, AWrittenColourPlacesTheKnobsAndReadsBack) {
    ExpectColor(picker->Color(), {1, 0, 0, 1});
    struct Case {
        Color written;
        // The knobs as shares of their controls: saturation and value, hue (of 6), alpha.
        Vector2 square;
        float hue;
        float alpha;
        /// The square's top right corner: the pure hue.
        Color pure;
    };
    for (const Case c : {Case{{0, 0, 1, 0.5f}, {1, 1}, 4, 0.5f, {0, 0, 1, 1}},
                         Case{{0.5f, 0.5f, 0.5f, 1}, {0, 0.5f}, 0, 1, {1, 0, 0, 1}},
                         Case{{1, 0, 0.5f, 1}, {1, 1}, 5.5f, 1, {1, 0, 0.5f, 1}},
                         Case{{0.1f, 0.2f, 0.4f, 0.25f}, {0.75f, 0.4f}, 4 - 1.0f / 3, 0.25f, {0, 1.0f / 3, 1, 1}}}) {
        SCOPED_TRACE(testing::Message() << c.written.r << " " << c.written.g << " " << c.written.b);
        picker->Color(c.written);
        ExpectColor(picker->Color(), c.written);
        ExpectColor(Part("Result/Result")->Get<Image>()->color, c.written);
        EXPECT_NEAR(Knob("SaturationValue").x, c.square.x * Size("SaturationValue").x, 1e-3f);
        EXPECT_NEAR(Knob("SaturationValue").y, c.square.y * Size("SaturationValue").y, 1e-3f);
        EXPECT_NEAR(Knob("Hue").y, c.hue / 6 * Size("Hue").y, 1e-3f);
        EXPECT_NEAR(Knob("Alpha").x, c.alpha * Size("Alpha").x, 1e-3f);
        const Color pure = Part("SaturationValue")->Get<Image>()->sprite.texture->Pixel(1, 1);
        EXPECT_NEAR(pure.r, c.pure.r, 0.01f);
        EXPECT_NEAR(pure.g, c.pure.g, 0.01f);
        EXPECT_NEAR(pure.b, c.pure.b, 0.01f);
    }
}

TEST_F(ColorPickerTest, DraggingEachControlChangesItsOwnShareOfTheColour) {
    // From the starting red: saturation 1, value 1.
    Drag(At("Hue", {0.5f, 0.5f}), At("Hue", {0.5f, 4.0f / 6}));
    ExpectColor(picker->Color(), {0, 0, 1, 1});
    // Past the top of the bar is its top: hue 6, magenta blended fully into red.
    Drag(At("Hue", {0.5f, 0.9f}), At("Hue", {0.5f, 1.3f}));
    ExpectColor(picker->Color(), {1, 0, 0, 1});
    EXPECT_NEAR(Knob("Hue").y, Size("Hue").y, 1e-3f);

    Drag(At("SaturationValue", {0.5f, 0.5f}), At("SaturationValue", {0.25f, 0.5f}));
    ExpectColor(picker->Color(), {0.5f, 0.375f, 0.375f, 1});
    Drag(At("Alpha", {0.5f, 0.5f}), At("Alpha", {0.25f, 0.5f}));
    ExpectColor(picker->Color(), {0.5f, 0.375f, 0.375f, 0.25f});
    EXPECT_NEAR(Knob("Alpha").x, 0.25f * Size("Alpha").x, 1e-3f);

    // Released: a move alone drags nothing.
    host.MoveTo(At("Alpha", {0.9f, 0.5f}));
    host.Step();
    EXPECT_NEAR(picker->Color().a, 0.25f, 1e-4f);
}

TEST_F(ColorPickerTest, APressThatStartsOutsideTheControlsChangesNothingWhereverItMoves) {
    picker->Color({0, 0, 1, 0.5f});
    const Vector3 knob = Knob("Hue");
    Drag(kCorner + Vector2{-40, -40}, At("Hue", {0.5f, 0.1f}));
    Drag(At("Result", {0.5f, 0.5f}), At("SaturationValue", {0.1f, 0.1f}));
    ExpectColor(picker->Color(), {0, 0, 1, 0.5f});
    EXPECT_EQ(Knob("Hue").y, knob.y);
}

}  // namespace
}  // namespace tests
