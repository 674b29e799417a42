/*
 * Keeps a chosen index into a list of options and builds the open list from scene objects when it
 * is shown. Show puts a transparent cover and a frame of rows under the root canvas's object, and
 * their DropdownItem components report taps through Choose. Choose closes the list and then sets
 * the value. The list object doubles as the open flag.
 */
#include "Engine/UI/Dropdown.h"

#include <algorithm>

#include "Engine/Scene/Scene.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/DropdownItem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace engine {

void Dropdown::SetValue(int value) {
    const int before = value_;
    SetValueWithoutNotify(value);
    // Compares after clamping: with three options and value 2, setting 9 stays at 2 and sends
    // nothing.
    if (value_ != before) onValueChanged.Send(value_);
}

void Dropdown::SetValueWithoutNotify(int value) {
    value_ = options.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (!captionText) return;
    // The options are public and may shrink behind the value; an index past the end shows an empty
    // caption.
    captionText->text = value_ < static_cast<int>(options.size()) ? options[value_].text : std::string();
}

void Dropdown::OnClick(const PointerData&) {
    if (!IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded()) return;
    const Ref<Canvas> canvas = CanvasSystem::RootCanvas(*Owner());
    if (!canvas) return;
    Object& root = *canvas->Owner();
    const Ref<RectTransform> own = RectTransform::Require(*Owner());
    const float height = itemHeight > 0 ? itemHeight : own->Size().y;
    const float fontSize = itemFontSize > 0 ? itemFontSize : captionText ? captionText->fontSize : 14;

    blocker_ = root.AddChild("Blocker");
    const Ref<RectTransform> cover = blocker_->Add<RectTransform>();
    cover->SetAnchors({0, 0}, {1, 1});
    cover->SetSizeDelta({});
    cover->SetAnchoredPosition({});
    // Invisible, but still a raycast target, so the cover catches taps beside the list.
    blocker_->Add<Image>()->color = {0, 0, 0, 0};
    const Ref<DropdownItem> beside = blocker_->Add<DropdownItem>();
    // The index keeps its default of -1, which Choose takes as closing without a choice.
    beside->dropdown = this;

    list_ = root.AddChild("Dropdown List");
    const Ref<RectTransform> frame = list_->Add<RectTransform>();
    frame->SetPivot({0, 1});
    // Three options at a height of 40 make a frame 120 high.
    frame->SetSizeDelta({own->Size().x, height * static_cast<float>(options.size())});
    list_->SetPosition(own->WorldCorners()[0]);
    list_->SetRotation(Owner()->Rotation());
    for (std::size_t i = 0; i < options.size(); ++i) {
        const Ref<Object> row = list_->AddChild(options[i].text);
        const Ref<RectTransform> place = row->Add<RectTransform>();
        place->SetAnchors({0, 1}, {1, 1});
        place->SetPivot({0.5f, 1});
        place->SetSizeDelta({0, height});
        // Rows hang from the frame's top edge: at a height of 40, row 2 sits at -80.
        place->SetAnchoredPosition({0, -height * static_cast<float>(i)});
        row->Add<Image>()->color = static_cast<int>(i) == value_ ? chosenItemColor : itemColor;
        const Ref<DropdownItem> item = row->Add<DropdownItem>();
        item->dropdown = this;
        item->index = static_cast<int>(i);

        const Ref<Object> label = row->AddChild("Label");
        const Ref<RectTransform> labelRect = label->Add<RectTransform>();
        labelRect->SetAnchors({0, 0}, {1, 1});
        labelRect->SetSizeDelta({-fontSize, 0});
        labelRect->SetAnchoredPosition({});
        const Ref<Text> text = label->Add<Text>();
        text->text = options[i].text;
        text->fontSize = fontSize;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        // Taps pass through the label to the row's image.
        text->raycastTarget = false;
    }
}

void Dropdown::Hide() {
    for (Ref<Object>* part : {&list_, &blocker_}) {
        if (*part) {
            (*part)->SetActive(false);
            Destroy(*part);
        }
        *part = nullptr;
    }
}

void Dropdown::Choose(int index) {
    // Closes first, so listeners to the value change find the dropdown collapsed.
    Hide();
    if (index >= 0) SetValue(index);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The list hangs under the root canvas, not under this object, so it has to be removed
    // explicitly.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine
