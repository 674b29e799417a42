/*
 * Draws the colour picker widget, holding a partly transparent colour, off its canvas into a PNG
 * in the test's temporary folder and prints the path.
 */
#include <cstdio>
#include <string>

#include "Content/UI/ColorPickerWidget.h"
#include "Content/UI/Theme.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Host/GlContext.h"
#include "Host/Renderer.h"
#include "Main/screens/ColorPicker.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;

class ColorPickerPictureTest : public EngineTest {
protected:
    ColorPickerPictureTest() : EngineTest({.screen = {540, 960}}) {}
};

TEST_F(ColorPickerPictureTest, PictureOfTheWidgetHoldingASeeThroughColour) {
    // The context comes before the renderer, whose drawing needs a current GL context, and being
    // declared first it is also destroyed last. Its size matches the fixture's screen and the
    // rectangles drawn and read below.
    host::GlContext context{540, 960};
    host::Renderer renderer;
    const Ref<ColorPicker> picker =
        content::ColorPickerWidget::Build(content::Theme::ScreenCanvas(NewObject("Screens"), "Debug", 0), {260, 700});
    picker->Color({0.2f, 0.5f, 0.9f, 0.6f});
    host.Step(2);
    DrawList picture;
    host.Draw(picture);
    renderer.Draw(picture, {0, 0, 540, 960});
    const std::string path = testing::TempDir() + "brickstead-color-picker.png";
    renderer.Read({0, 0, 540, 960}).WritePng(path);
    std::printf("%s\n", path.c_str());
}

}  // namespace
}  // namespace tests
