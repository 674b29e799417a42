#pragma once

#include <string>

#include "Content/UI/Theme.h"

namespace engine {
class InputField;
}

namespace content {

/// The cream field where the player types a name: a person glyph at its left, the typed text in ink and a grey
/// "Your name" while it is empty; at most 14 letters.
struct NameField {
    /// Child index of the person glyph.
    static constexpr int kIcon = 0;

    static engine::Ref<engine::InputField> Build(engine::Ref<engine::Object> parent, std::string name,
                                                 engine::Vector2 anchor, engine::Vector2 position,
                                                 engine::Vector2 size);
};

}  // namespace content
