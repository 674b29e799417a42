/*
 * Works the toggle, slider, input field and dropdown as a player would, with presses, taps and
 * typed keys sent through the test host. Positions passed to Pixel are measured from the middle of
 * the canvas, so they can be compared directly with where each control was placed. Input takes
 * effect when a frame runs, and listeners record what the controls report.
 */
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/UI/ToggleGroup.h"
#include "UiTest.h"

namespace tests {
namespace {

using namespace engine;

using ControlsTest = UiTest;

TEST_F(ControlsTest, TogglesFlipOnTapAndAGroupKeepsOneOn) {
    const Ref<ToggleGroup> group = canvasObject->Add<ToggleGroup>();
    std::vector<Ref<Toggle>> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        // The boxes are 100 wide and 200 apart, so a tap at x = 200 can hit just the second.
        const Ref<Image> box = AddImage(canvasObject, "Toggle", {static_cast<float>(i) * 200, 0}, {100, 100});
        const Ref<Toggle> toggle = box->Owner()->Add<Toggle>();
        toggle->graphic = AddImage(box->Owner(), "Check", {}, {50, 50});
        // Set without notice, and before the group and the listener are attached, so the setup
        // leaves no entry in changes.
        toggle->SetIsOnWithoutNotify(i == 0);
        toggle->group = group;
        toggle->onValueChanged.Add([&changes, i](bool on) { changes.push_back(Concat(i, on)); });
        toggles.push_back(toggle);
    }
    host.Step();
    host.Tap(Pixel({200, 0}));
    // The order matters: the old toggle reports that it went off before the new one reports that
    // it is on.
    EXPECT_EQ(changes, (std::vector<std::string>{"0False", "1True"}));
    EXPECT_FALSE(toggles[0]->graphic->IsEnabled());
    EXPECT_TRUE(toggles[1]->graphic->IsEnabled());

    // The one that is on stays on, unless the group allows none.
    host.Tap(Pixel({200, 0}));
    EXPECT_TRUE(toggles[1]->IsOn());
    group->allowSwitchOff = true;
    // The same tap that did nothing a moment ago now switches the last toggle off.
    host.Tap(Pixel({200, 0}));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, SlidersFollowTheDragAndShowTheirValue) {
    const Ref<Image> track = AddImage(canvasObject, "Slider", {}, {400, 40});
    const Ref<Slider> slider = track->Owner()->Add<Slider>();
    const Ref<RectTransform> fill = AddRect(track->Owner(), "Fill", {}, {});
    const Ref<RectTransform> handle = AddRect(track->Owner(), "Handle", {}, {40, 40});
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->minValue = 0;
    slider->maxValue = 10;
    // Outside the slider's range of 0 to 10, so a reported value shows that the listener ran.
    float reported = -1;
    slider->onValueChanged.Add([&reported](float value) { reported = value; });

    // The track reaches from -200 to 200, so -100 is a quarter of the way along: 2.5 of 10.
    host.Press(Pixel({-100, 0}));
    host.Step();
    EXPECT_NEAR(slider->Value(), 2.5f, 1e-3f);
    // Far past the end of the track. The drag still counts there, and the value stops at the
    // maximum.
    host.MoveTo(Pixel({500, 0}));
    host.Release();
    host.Step();
    EXPECT_FLOAT_EQ(slider->Value(), 10);
    EXPECT_FLOAT_EQ(reported, 10);
    EXPECT_EQ(fill->AnchorMax(), (Vector2{1, 1}));

    slider->wholeNumbers = true;
    // Rounded to 3, which puts the handle at 3 / 10 of the track.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_THAT(handle->AnchorMin(), Near(Vector2{0.3f, 0}));
    slider->direction = Slider::Direction::RightToLeft;
    // From the right, 8 of 10 fills the right-hand 0.8 of the track, so the left anchor of the
    // fill is at 0.2.
    slider->SetValue(8);
    EXPECT_THAT(fill->AnchorMin(), Near(Vector2{0.2f, 0}));
}

TEST_F(ControlsTest, InputFieldsTakeTypedTextUntilEnterOrATapElsewhere) {
    const Ref<Image> box = AddImage(canvasObject, "Name", {}, {400, 80});
    const Ref<InputField> field = box->Owner()->Add<InputField>();
    field->textComponent = AddRect(box->Owner(), "Text", {}, {400, 80})->Owner()->Add<Text>();
    field->placeholder = AddRect(box->Owner(), "Hint", {}, {400, 80})->Owner()->Add<Text>();
    // Leaves the box as the one graphic here that can take the tap.
    field->textComponent->raycastTarget = field->placeholder->raycastTarget = false;
    field->characterLimit = 5;
    std::vector<std::string> ended;
    field->onEndEdit.Add([&ended](const std::string& text) { ended.push_back(text); });

    // Typed while the field has no focus, so it must be lost and not turn up later.
    host.Type("ignored");
    host.Step();
    EXPECT_EQ(field->GetText(), "");

    host.Tap(Pixel({}));
    EXPECT_TRUE(field->IsFocused());
    // The limit counts characters, not bytes. The third letter takes two bytes, so the five
    // characters kept, up to the "i", are six bytes long.
    host.Type("Zo\xc3\xab is here");
    host.Step();
    EXPECT_EQ(field->GetText(), "Zo\xc3\xab i");
    EXPECT_FALSE(field->placeholder->IsEnabled());
    // Removes the "i", the space and the two-byte letter, the last in a single step.
    host.PressKey(Key::Backspace);
    host.PressKey(Key::Backspace);
    host.PressKey(Key::Backspace);
    host.Step();
    EXPECT_EQ(field->GetText(), "Zo");
    host.PressKey(Key::Enter);
    host.Step();
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(field->textComponent->text, "Zo");

    host.Tap(Pixel({}));
    // Well outside the box, which is 80 high. Leaving the field this way ends the edit like Enter
    // does, and reports the text even though it did not change.
    host.Tap(Pixel({0, 500}));
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"Zo", "Zo"}));
}

TEST_F(ControlsTest, DropdownsOpenAListAndTakeTheChosenRow) {
    const Ref<Image> box = AddImage(canvasObject, "Choice", {0, 0}, {300, 60});
    const Ref<Dropdown> dropdown = box->Owner()->Add<Dropdown>();
    dropdown->captionText = AddRect(box->Owner(), "Caption", {}, {300, 60})->Owner()->Add<Text>();
    dropdown->captionText->raycastTarget = false;
    dropdown->AddOptions({"Easy", "Normal", "Hard"});
    int chosen = -1;
    dropdown->onValueChanged.Add([&chosen](int value) { chosen = value; });
    // The caption shows the first option at once, before any frame has run.
    EXPECT_EQ(dropdown->captionText->text, "Easy");

    host.Tap(Pixel({}));
    // An assertion, since tapping a row means nothing when no list is open.
    ASSERT_TRUE(dropdown->IsExpanded());
    // Rows hang below the dropdown, one of its heights each: the third is 150 to 210 below its bottom edge.
    host.Tap(Pixel({0, -30 - 150}));
    EXPECT_FALSE(dropdown->IsExpanded());
    // The dropdown's bottom edge is at -30 and the rows are 60 high, so the third reaches from
    // -150 to -210 and the tap at -180 is in its middle. Rows count from 0, which makes it 2.
    EXPECT_EQ(chosen, 2);
    EXPECT_EQ(dropdown->captionText->text, "Hard");

    // A tap beside the open list closes it and changes nothing.
    host.Tap(Pixel({}));
    host.Tap(Pixel({500, 900}));
    EXPECT_FALSE(dropdown->IsExpanded());
    EXPECT_EQ(dropdown->Value(), 2);
    host.Step();
    // Closing must remove the list's object from the canvas, not just hide it.
    EXPECT_FALSE(canvasObject->FindChild("Dropdown List"));
}

}  // namespace
}  // namespace tests
