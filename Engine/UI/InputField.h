#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/UI/Selectable.h"

namespace engine {

class Text;

/// A line of text that the player types into. A tap gives it the keyboard focus; Enter, or a tap elsewhere, ends the
/// edit.
class InputField : public Selectable {
public:
    /// Shows the text, with a blinking caret while focused.
    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    /// In characters; 0 is no limit.
    int characterLimit = 0;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    /// Cut to the limit; sends `onValueChanged` when it changes.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    bool IsFocused() const;
    void ActivateInputField();
    /// Sends `onEndEdit` when it was focused.
    void DeactivateInputField();

    void OnClick(const PointerData& pointer) override;
    void OnTyped(std::string_view text, const std::vector<Key>& keys) override;
    void OnDeselect() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    std::string text_;
    bool caretShown_ = false;
};

}  // namespace engine
