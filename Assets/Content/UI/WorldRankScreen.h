#pragma once

#include "Content/UI/Theme.h"

namespace engine {
class InputField;
}

namespace content {

/// The world rank between a finished plot and the next: a card with a scrolling column of contestants' rows (rank,
/// flag, name, income), the player's own row riding over it, the name field and the continue button. Child 0 of the
/// root holds the card, child 1 the controls. The rows and the list are laid out in the list's own units, which the
/// viewport draws `kScale` times larger.
struct WorldRankScreen {
    static constexpr const char* kRow = "RankRow";
    static constexpr float kScale = 1.35f;
    /// A row's size in list units.
    static constexpr float kRowWidth = 680;

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Object> board;
    engine::Ref<engine::Object> controls;
    /// Laid out in a column, the first child at the bottom.
    engine::Ref<engine::RectTransform> list;
    /// Over the list, as large as it is across and the viewport is high; the player's row hangs here while the list
    /// scrolls.
    engine::Ref<engine::Object> lane;
    /// Built like a row, with the player's colours.
    engine::Ref<engine::RectTransform> playerRow;
    engine::Ref<engine::InputField> name;
    Theme::ButtonParts editName;
    Theme::ButtonParts next;

    static WorldRankScreen Build(engine::Ref<engine::Object> parent);
    /// The row template, whose texts and flag the screen's script fills.
    static void RegisterRow();
};

}  // namespace content
