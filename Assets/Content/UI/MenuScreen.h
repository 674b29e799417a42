#pragma once

#include "Content/UI/SettingsPanel.h"

namespace engine {
class InputField;
}

namespace content {

/// The start menu: the game's name, the player's name field, the play button and the settings. A tap anywhere
/// else lands on a full-picture button behind them, which also starts play.
struct MenuScreen {
    /// The name field's object, which the screen controller finds by this name.
    static constexpr const char* kPlayerName = "PlayerName";

    engine::Ref<engine::Object> root;
    engine::Ref<engine::Button> tapToPlay;
    engine::Ref<engine::InputField> playerName;
    /// The line that asks for a tap.
    engine::Ref<engine::Text> hint;
    Theme::ButtonParts play;
    Theme::ButtonParts settings;
    SettingsPanel settingsPanel;

    static MenuScreen Build(engine::Ref<engine::Object> parent);
    /// Gives the publisher's "More games" tile under `widget` the look of the menu's buttons: a rounded face that
    /// sinks when pressed, an icon and an outlined label. Call it once the tile is there.
    static void DressMoreGames(engine::Ref<engine::Object> widget);
};

}  // namespace content
