/*
 * Builds a colour picker as a tree of pinned rectangles and puts the ColorPicker script on its
 * root last, when the children are in place. Control makes the square and both bars, each with a
 * knob, and Build lays them out beside the result swatch.
 */
#include "Content/UI/ColorPickerWidget.h"

#include <memory>
#include <string>

#include "Content/UI/Palette.h"
#include "Content/UI/Theme.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Main/screens/ColorPicker.h"

namespace content {

using namespace engine;

namespace {

/// A grey checkerboard, for behind the alpha bar and the swatch.
const Sprite& Checks() {
    // Painted on the first call and shared by every picker after that.
    static const Sprite checks = [] {
        auto texture = std::make_shared<Texture>(8, 8);
        // Integer division makes squares of 4 pixels: (5, 2) gives 1 + 0, odd, so white, and (5,
        // 6) gives 1 + 1, so grey.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) texture->SetPixel(x, y, (x / 4 + y / 4) % 2 ? kWhite : Palette::kGrey);
        texture->smooth = false;
        return Sprite::Whole(texture);
    }();
    return checks;
}

/// A control with its pivot at its lower left, and its knob, centred on the local point that the picker sets.
Ref<Object> Control(Ref<Object> widget, std::string name, Vector2 position, Vector2 size, Vector2 knob, bool checked) {
    // The backing is a sibling made before the control, so it is drawn behind it. It also has to
    // read `name` before the move below empties it.
    if (checked) {
        const Ref<Image> backing = Theme::Pin(widget, name + " backing", {0, 0}, position, size)->Owner()->Add<Image>();
        backing->sprite = Checks();
        backing->raycastTarget = false;
    }
    const Ref<Object> control = Theme::Pin(widget, std::move(name), {0, 0}, position, size)->Owner();
    control->Add<Image>()->raycastTarget = false;
    const Ref<RectTransform> mark = control->AddChild("Knob")->Add<RectTransform>();
    mark->SetAnchors({0, 0}, {0, 0});
    mark->SetPivot({0.5f, 0.5f});
    mark->SetSizeDelta(knob);
    Theme::Rounded(mark->Owner(), kWhite, knob.x / 2)->raycastTarget = false;
    const Ref<RectTransform> core = Theme::Fill(mark->Owner(), "Core", 6);
    // The core is inset by 6 and its radius is 6 less, which keeps the two outlines parallel: a 44
    // knob has radii of 22 and 16.
    Theme::Rounded(core->Owner(), Palette::kInk, knob.x / 2 - 6)->raycastTarget = false;
    return control;
}

}  // namespace

Ref<ColorPicker> ColorPickerWidget::Build(Ref<Object> parent, Vector2 position) {
    const Ref<Object> widget = Theme::Pin(parent, "ColorPicker", {0, 0}, position, kSize)->Owner();
    Theme::Raised(widget, Palette::kCream, Palette::kCreamShade, 10, 30);
    Control(widget, "SaturationValue", {24, 110}, {400, 336}, {44, 44}, false);
    const Ref<Object> hue = Control(widget, "Hue", {452, 110}, {84, 336}, {96, 28}, false);
    // Half the bar's width of 84, so the knob sits centred across it; the alpha knob's 31 is
    // likewise half of 62.
    hue->FindChild("Knob")->SetLocalPosition({42, 0, 0});
    const Ref<Object> alpha = Control(widget, "Alpha", {24, 24}, {400, 62}, {28, 74}, true);
    alpha->FindChild("Knob")->SetLocalPosition({0, 31, 0});
    const Ref<Object> frame = Theme::Pin(widget, "Result", {0, 0}, {452, 24}, {84, 62})->Owner();
    frame->Add<Image>()->sprite = Checks();
    Theme::Fill(frame, "Result")->Owner()->Add<Image>()->raycastTarget = false;
    return widget->Add<ColorPicker>();
}

}  // namespace content
