/*
 * Builds the data panel's objects and returns references to them; it neither loads nor saves a
 * value. Build makes the dimmed panel and its card, then walks a table of rows, giving each a
 * caption and a well whose control is chosen by the row's kind. Each key is stored with its well
 * in `rows`, so that other code can reach the control. The save, clear and done buttons go on the
 * card, and the open button on the root.
 */
#include "Content/UI/DataPanel.h"

#include <algorithm>
#include <string>

#include "Content/UI/Glyphs.h"
#include "Content/UI/Palette.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Other/Tools/Enums.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector2 kCard{940, 1360};
constexpr float kRowTop = -190;
// Rows are 120 tall, which leaves gaps of 16. The seventh starts at -1006 and ends at -1126, above
// the buttons, whose top is at -1170 on this card. An eighth would end at -1262 and run into them,
// so it needs a taller `kCard`.
constexpr float kRowStep = 136;
constexpr Vector2 kControl{440, 104};

Ref<Text> Plain(Ref<Object> object, std::string text, float size, TextAnchor alignment) {
    const Ref<Text> label = Theme::Label(object, std::move(text), size, alignment, Palette::kInk);
    label->outlineWidth = 0;
    return label;
}

/// A cream well for a control, at the right of its row.
Ref<Object> Well(Ref<Object> row, const char* kind) {
    const Ref<Object> well = Theme::Pin(row, kind, {1, 0.5f}, {-40, 0}, kControl)->Owner();
    Theme::Raised(well, kWhite, Palette::kCreamShade, 6, 28);
    return well;
}

// Like the three makers after it, this puts the control on the well itself, the object that Build
// stores in the row.
void TypingField(Ref<Object> well) {
    const Ref<RectTransform> typed = Theme::Fill(well, "Text");
    typed->SetOffsetMin({24, 0});
    typed->SetOffsetMax({-24, 0});
    const Ref<InputField> field = well->Add<InputField>();
    field->textComponent = Plain(typed->Owner(), "", 52, TextAnchor::MiddleLeft);
    field->characterLimit = 14;
}

void Slide(Ref<Object> well, float maxValue) {
    // The handle is 56 wide, so centred on an end of the track it reaches 28 past it and still
    // stops 12 short of the well's edge.
    const Ref<RectTransform> track = Theme::Fill(well, "Fill Area", 40);
    const Ref<RectTransform> fill = Theme::Fill(track->Owner(), "Fill");
    Theme::Rounded(fill->Owner(), Palette::kBlue, 20)->raycastTarget = false;
    const Ref<RectTransform> handle = Theme::Pin(track->Owner(), "Handle", {0, 0.5f}, {}, {56, 56});
    handle->SetPivot({0.5f, 0.5f});
    Theme::Raised(handle->Owner(), Palette::kHeader, Palette::kHeaderShade, 4, 28);
    const Ref<Slider> slider = well->Add<Slider>();
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->maxValue = maxValue;
}

void Tick(Ref<Object> well) {
    // Narrows the well to a square. It is pinned by its right edge, so it stays lined up with the
    // wider wells.
    well->Get<RectTransform>()->SetSizeDelta({104, 104});
    const Ref<Object> mark = Theme::Fill(well, "Checkmark", 10)->Owner();
    const Ref<Text> check = Theme::Icon(mark, Glyphs::kCheck, 64, Palette::kGreen);
    check->outlineWidth = 0;
    well->Add<Toggle>()->graphic = check;
}

void Choice(Ref<Object> well, int choices) {
    const Ref<RectTransform> caption = Theme::Fill(well, "Label");
    caption->SetOffsetMin({24, 0});
    const Ref<Dropdown> dropdown = well->Add<Dropdown>();
    dropdown->captionText = Plain(caption->Owner(), "", 48, TextAnchor::MiddleLeft);
    std::vector<std::string> names;
    // A negative count cast straight to an unsigned size would ask for an enormous reserve;
    // clamped to 0, it gives an empty list, as the loop does not run either.
    names.reserve(static_cast<std::size_t>(std::max(choices, 0)));
    for (int i = 0; i < choices; ++i) names.push_back("Skin " + std::to_string(i));
    dropdown->AddOptions(names);
}

}  // namespace

DataPanel DataPanel::Build(Ref<Object> parent) {
    DataPanel data;
    data.root = Theme::ScreenCanvas(parent, "Data", 60);
    data.panel = Theme::Fill(data.root, "Panel")->Owner();
    Theme::Blocker(data.panel, Palette::kDim);
    const Ref<Object> card = Theme::Card(data.panel, "Card", kCard, "DATA");

    struct Row {
        Data key;
        const char* kind;
    };
    // The order here is the order on the card and in `rows`. The kind also becomes the name of the
    // well's object, and one that matches none of the tests below would leave the well without a
    // control.
    constexpr Row kRows[] = {
        {Data::Coin, "InputField"},        {Data::Level, "InputField"}, {Data::Hammer, "InputField"},
        {Data::PlayerName, "InputField"},  {Data::Score, "Slider"},     {Data::IsVibration, "Toggle"},
        {Data::PlayerSkinIdx, "Dropdown"},
    };
    float y = kRowTop;
    for (const Row& row : kRows) {
        const Ref<Object> line =
            Theme::Pin(card, std::string(NameOf(row.key)), {0.5f, 1}, {0, y}, {kCard.x - 60, 120})->Owner();
        const Ref<RectTransform> caption = Theme::Fill(line, "Key");
        caption->SetOffsetMin({40, 0});
        // Keeps the caption off the control: the well takes 440 and its margin 40, so an inset of
        // 500 leaves a gap of 20.
        caption->SetOffsetMax({-kControl.x - 60, 0});
        Plain(caption->Owner(), std::string(NameOf(row.key)), 50, TextAnchor::MiddleLeft);
        const Ref<Object> well = Well(line, row.kind);
        // As a view, the kind is compared by its text; `==` on the bare pointers would compare
        // addresses.
        const std::string_view kind = row.kind;
        if (kind == "InputField") TypingField(well);
        if (kind == "Slider") Slide(well, 100);
        if (kind == "Toggle") Tick(well);
        if (kind == "Dropdown") Choice(well, 8);
        data.rows.push_back({row.key, well});
        y -= kRowStep;
    }

    data.save = Theme::Button(card, "Save", {0.5f, 0}, {-290, 60}, {260, 130}, Theme::Tone::Green, "SAVE");
    data.clear = Theme::Button(card, "Clear", {0.5f, 0}, {0, 60}, {260, 130}, Theme::Tone::Red, "CLEAR");
    data.done = Theme::Button(card, "Done", {0.5f, 0}, {290, 60}, {260, 130}, Theme::Tone::Blue, "DONE");
    // On the root, not the panel, so hiding the panel leaves it in view, and made after the panel
    // to keep its place as child 1.
    data.open = Theme::Button(data.root, "Open", {1, 0}, {-36, Theme::kBannerClearance + 40}, {110, 110},
                              Theme::Tone::Grey, "", Glyphs::kCog);
    return data;
}

}  // namespace content
