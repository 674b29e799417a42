/*
 * Edits one line of UTF-8 text and mirrors it into a text component. Typed input goes through
 * SetText(), which stores the cut text and reports a change only if the stored result differs.
 * Edits and focus changes end in Show(), which writes the text with or without the caret and
 * switches the placeholder. OnFrame() keeps the caret blinking.
 */
#include "Engine/UI/InputField.h"

#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Text.h"

namespace engine {

namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx, so counting and cutting at
// the other bytes keeps characters whole.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }

/// Characters, not bytes.
std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (char byte : text) count += IsContinuation(byte) ? 0 : 1;
    return count;
}

// Cuts before the first byte of character number `limit`, counted from 0: "aéb" with limit 2 stops
// at byte 3 and keeps "aé". Shorter text comes back whole.
std::string CutToCharacters(std::string text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(text[i])) continue;
        if (count++ == limit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

}  // namespace

void InputField::SetText(std::string text) {
    const std::string before = text_;
    SetTextWithoutNotify(std::move(text));
    if (text_ != before) onValueChanged.Send(text_);
}

void InputField::SetTextWithoutNotify(std::string text) {
    text_ = characterLimit > 0 ? CutToCharacters(std::move(text), static_cast<std::size_t>(characterLimit))
                               : std::move(text);
    Show();
}

bool InputField::IsFocused() const {
    return EventSystem::Exists() && EventSystem::Focused() == Ref<PointerHandler>(const_cast<InputField*>(this));
}

void InputField::ActivateInputField() {
    if (IsInteractable()) EventSystem::SetFocused(this);
    Show();
}

void InputField::DeactivateInputField() {
    if (IsFocused()) EventSystem::SetFocused(nullptr);
}

void InputField::OnClick(const PointerData&) { ActivateInputField(); }

void InputField::OnTyped(std::string_view text, const std::vector<Key>& keys) {
    std::string typed = text_;
    for (char byte : text) {
        // Line breaks and other control characters end up as keys, not text.
        if (static_cast<unsigned char>(byte) < 0x20) continue;
        typed += byte;
    }
    if (characterLimit > 0 && CountCharacters(typed) > static_cast<std::size_t>(characterLimit))
        typed = CutToCharacters(std::move(typed), static_cast<std::size_t>(characterLimit));
    bool ended = false;
    // Keys act after all of the frame's text and after the cut: with limit 3, "abc" plus a typed
    // "d" and Backspace gives "ab".
    for (Key key : keys) {
        if (key == Key::Backspace && !typed.empty()) {
            std::size_t end = typed.size() - 1;
            while (end > 0 && IsContinuation(typed[end])) --end;
            typed.resize(end);
        }
        if (key == Key::Enter) ended = true;
    }
    // Storing comes first, so `onValueChanged` goes out before the `onEndEdit` that losing the
    // focus brings.
    SetText(std::move(typed));
    if (ended) DeactivateInputField();
}

void InputField::OnDeselect() {
    Show();
    onEndEdit.Send(text_);
}

void InputField::OnFrame() {
    const bool caret = IsFocused() && std::fmod(Time::RealNow(), 1.0) < 0.5;
    // The text is rewritten only when the half second turns, not on every frame.
    if (caret != caretShown_) Show();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Show() {
    caretShown_ = IsFocused() && std::fmod(Time::RealNow(), 1.0) < 0.5;
    if (textComponent) textComponent->text = caretShown_ ? text_ + "|" : text_;
    if (placeholder && placeholder->IsEnabled() != text_.empty()) placeholder->SetEnabled(text_.empty());
}

}  // namespace engine
