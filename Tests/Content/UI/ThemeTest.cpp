// The game's headers take their link type from the toolkit's access point.
#include "Other/Tools/A.h"

#include "Content/UI/CounterRowLayout.h"
#include "Content/UI/LevelBarWidget.h"
#include "Content/UI/MaterialCounterRow.h"
#include "Content/UI/Theme.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Main/screens/ResourceCounterItemUI.h"
#include "Tests/Support/EngineTest.h"

namespace tests {
namespace {

using namespace engine;
using content::Theme;

/// A screen canvas at the reference size, so canvas units are pixels and the centre is (540, 960).
class ThemeTest : public EngineTest {
protected:
    // The frame input is given the same size as the fixture before the canvas is made, so that
    // pointer positions and canvas units agree from the first frame.
    ThemeTest() : EngineTest({.screen = {1080, 1920}}) {
        host.input.screen = {1080, 1920};
        canvas = Theme::ScreenCanvas(NewObject("Root"), "Canvas", 0);
    }

    // Parent of what the tests put on screen.
    Ref<Object> canvas;
};

TEST_F(ThemeTest, AButtonSinksAndDarkensWhilePressedAndRestsExactlyAfter) {
    // Centred on the canvas and 400 by 160, the button spans x 340 to 740 and y 880 to 1040, so
    // the presses at (540, 960) land in its middle.
    const Theme::ButtonParts parts =
        Theme::Button(canvas, "Play", {0.5f, 0.5f}, {0, 0}, {400, 160}, Theme::Tone::Green, "PLAY");
    int clicks = 0;
    parts.button->onClick.Add([&] { ++clicks; });
    host.Step();

    // Controls show their state as they are drawn.
    DrawList picture;
    host.Press({540, 960});
    host.Step(9);
    host.Draw(picture);
    EXPECT_LT(parts.root->LocalScale().x, 0.95f);
    EXPECT_EQ(parts.face->tint, parts.button->pressedColor);

    host.Release();
    host.Step(29);
    host.Draw(picture);
    // Compared exactly on purpose: an ease that only creeps towards 1 would leave the button
    // slightly shrunk and fail here.
    EXPECT_EQ(parts.root->LocalScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(parts.face->tint, parts.button->normalColor);
    EXPECT_EQ(clicks, 1);

    // A button that cannot be used does not move under the finger.
    parts.button->interactable = false;
    host.Press({540, 960});
    host.Step(10);
    EXPECT_EQ(parts.root->LocalScale(), (Vector3{1, 1, 1}));
    host.Release();
    host.Step();
}

// Checks that a hidden counter takes neither width nor spacing, and that the backing, itself a
// child of the row, is not laid out as a counter.
TEST_F(ThemeTest, ACounterRowCentresItsShownCountersOverABackingOfTheirSpan) {
    const Ref<Object> row = Theme::Pin(canvas, "Row", {0.5f, 0.5f}, {0, 0}, {1000, 200})->Owner();
    const Ref<content::CounterRowLayout> layout = row->Add<content::CounterRowLayout>();
    layout->spacing = 10;
    layout->padding = {20, 20, 0, 0};
    // Starts at 50 by 50, so the sizes expected below can only come from the layout.
    const Ref<RectTransform> backing = Theme::Pin(row, "Backing", {0.5f, 0.5f}, {0, 0}, {50, 50});
    std::vector<Ref<RectTransform>> counters;
    counters.reserve(3);
    for (int i = 0; i < 3; ++i) counters.push_back(Theme::Pin(row, "Counter", {0.5f, 0.5f}, {0, 0}, {100, 150}));
    // Hidden before the first frame, so the first layout already has to skip it.
    counters[1]->Owner()->SetActive(false);
    host.Step();

    // Two shown counters of 100 with 10 between and 20 of padding: 250 wide, centred on the row of 1000.
    const auto left = [](const RectTransform& rect) { return rect.Owner()->LocalPosition().x + rect.GetRect().x; };
    // 20 + 100 + 10 + 100 + 20 = 250, and half of that lies left of the row's centre.
    EXPECT_NEAR(left(*backing), -125, 0.01f);
    EXPECT_NEAR(backing->Size().x, 250, 0.01f);
    EXPECT_NEAR(backing->Size().y, 150, 0.01f);
    // The padding comes first: -125 + 20 = -105. The next shown counter follows at -105 + 100 + 10
    // = 5.
    EXPECT_NEAR(left(*counters[0]), -105, 0.01f);
    EXPECT_NEAR(left(*counters[2]), 5, 0.01f);

    // A counter shown again takes its place and the backing grows to cover it.
    counters[1]->Owner()->SetActive(true);
    host.Step();
    // Three counters, two gaps and the padding: 300 + 20 + 40 = 360. The middle one then starts at
    // -180 + 20 + 100 + 10 = -50.
    EXPECT_NEAR(backing->Size().x, 360, 0.01f);
    EXPECT_NEAR(left(*counters[1]), -50, 0.01f);
}

TEST_F(ThemeTest, TheMarkersShowEachStageStateAndTheCounterFollowsItsScriptsPaths) {
    // Both registrations must come before the loads below, which ask for these templates by key.
    content::LevelBarWidget::RegisterMarkers();
    content::MaterialCounterRow::RegisterCounter();

    const Ref<Object> marker = Copy(Templates::Load(content::LevelBarWidget::kLevelMarker), canvas);
    const Ref<Object> done = marker->FindChild(content::LevelBarWidget::kDoneMark);
    const Ref<Object> selected = marker->FindChild(content::LevelBarWidget::kSelectedMark);
    // Each state is paired with whether the done mark and then the selected mark should show.
    const std::pair<const char*, std::pair<bool, bool>> states[] = {
        {"StageSelected", {false, true}}, {"StageDone", {true, false}}, {"StageNone", {false, false}}};
    for (const auto& [state, shown] : states) {
        marker->Get<Animator>()->Play(state);
        // Play only chooses the state; the marks are read after a frame has applied it.
        host.Step();
        EXPECT_EQ(done->IsActiveSelf(), shown.first) << state;
        EXPECT_EQ(selected->IsActiveSelf(), shown.second) << state;
    }

    const Ref<Object> counter = Templates::Load(content::MaterialCounterRow::kCounter);
    // Walks down from the counter's root, taking one child index per level. The paths are
    // positions, not names, so reordering the template's children breaks them.
    const auto at = [&](std::span<const int> path) {
        Ref<Object> object = counter;
        for (int index : path) object = object->ChildAt(index);
        return object;
    };
    EXPECT_EQ(at(ResourceCounterItemUI::kSeparator)->name, "Separator");
    EXPECT_TRUE(at(ResourceCounterItemUI::kIcon)->Get<Image>());
    EXPECT_FALSE(at(ResourceCounterItemUI::kGlassOverlay)->IsActiveSelf());
    EXPECT_TRUE(content::MaterialCounterRow::Count(*counter));
}

}  // namespace
}  // namespace tests
