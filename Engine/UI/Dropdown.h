#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/UI/Selectable.h"

namespace engine {

class Object;
class Text;

/// One choice among named options. A tap opens a list of them over the whole canvas; picking one, or tapping
/// beside the list, closes it.
class Dropdown : public Selectable {
public:
    struct Option {
        std::string text;
        Sprite image;
    };

    std::vector<Option> options;
    /// Shows the chosen option's text.
    Ref<Text> captionText;
    /// The list's rows: their height (0 means the dropdown's own), colours and text size (0 means the caption's).
    float itemHeight = 0;
    Color itemColor = kWhite;
    Color chosenItemColor{0.85f, 0.85f, 0.85f, 1};
    Color itemTextColor = kBlack;
    float itemFontSize = 0;
    Event<int> onValueChanged;

    int Value() const { return value_; }
    /// Clamped to the options; sends `onValueChanged` when it changes.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    bool IsExpanded() const { return static_cast<bool>(list_); }
    void Show();
    void Hide();

    /// From the list: a row, or -1 for a tap beside it.
    void Choose(int index);

    void OnClick(const PointerData& pointer) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Object> list_;
    Ref<Object> blocker_;
    int value_ = 0;
};

}  // namespace engine
