/*
 * Times engine frames of a UI screen, draw list included, while one text changes, so layout and
 * text work cannot all be reused from the frame before. Nothing is rendered, so no GL context is
 * needed.
 */
#include <benchmark/benchmark.h>

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "Tests/Support/TestHost.h"

namespace {

using namespace engine;

/// A HUD of 100 elements: 25 rows of a button with a background, an icon and a label, in a vertical group, with one
/// label that changes every frame.
void HudFrame(benchmark::State& state) {
    tests::TestHost host({.screen = {1080, 1920}});
    const Ref<Object> canvas = NewObject("HUD");
    canvas->Add<Canvas>();
    const Ref<Object> column = canvas->AddChild("Column");
    column->Add<RectTransform>()->SetSizeDelta({1000, 1800});
    column->Add<VerticalLayoutGroup>()->spacing = 4;
    Ref<Text> counter;
    for (int i = 0; i < 25; ++i) {
        const Ref<Object> row = column->AddChild("Row");
        // 25 rows of 68 with 24 gaps of 4 make 1,796, which just fits the column's height of
        // 1,800.
        row->Add<RectTransform>()->SetSizeDelta({1000, 68});
        row->Add<Image>();
        row->Add<Button>();
        const Ref<Object> icon = row->AddChild("Icon");
        icon->Add<RectTransform>()->SetSizeDelta({60, 60});
        icon->Add<Image>();
        const Ref<Object> label = row->AddChild("Label");
        label->Add<RectTransform>()->SetSizeDelta({800, 60});
        const Ref<Text> text = label->Add<Text>();
        text->text = Concat("Upgrade ", i, ": <color=yellow>$", i * 150, "</color>");
        text->fontSize = 40;
        // Each row overwrites this, so the last row's label is the one that changes.
        counter = text;
    }
    DrawList picture;
    int frame = 0;
    for (auto _ : state) {
        counter->text = Concat("Coins ", ++frame);
        host.Runtime().Frame({.screen = {1080, 1920}}, &picture);
        // Keeps the compiler from dropping work whose result is otherwise unread.
        benchmark::DoNotOptimize(picture.screenSheets.data());
    }
}
BENCHMARK(HudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
