#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Graphic;
class Selectable;
}  // namespace engine

namespace content {

/// Fades a world canvas, such as a machine's upgrade panel, while it stands over the player or the stack they carry on
/// the screen, so that the player always sees who they steer; it stays tappable.
class SeeThroughOverPlayer : public engine::Component {
public:
    /// The share of its opacity that it keeps over the player.
    static constexpr float kFaded = 0.3f;
    /// Opacity gained or lost per second.
    static constexpr float kFadeSpeed = 5;

    void OnLateFrame() override;

    /// Its opacity now, from `kFaded` to 1.
    float Opacity() const { return opacity_; }

private:
    /// Whether its rectangle on the screen meets the player's, their stack included.
    bool OverPlayer() const;

    /// What it fades, with the colours they have at full opacity: the tints of the graphics, and for the graphics
    /// that show a button's state, the button's colours, from which the button tints them.
    std::vector<engine::Ref<engine::Graphic>> graphics_;
    std::vector<engine::Color> tints_;
    std::vector<engine::Ref<engine::Selectable>> buttons_;
    std::vector<std::array<engine::Color, 3>> states_;
    float opacity_ = 1;
};

}  // namespace content
