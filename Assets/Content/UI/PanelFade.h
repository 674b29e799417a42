#pragma once

#include <array>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Camera;
class Graphic;
class Selectable;
}  // namespace engine

namespace content {

/// Fades a world canvas, such as a machine's upgrade panel, where it would get in the way on the screen. Over the
/// player or the stack they carry it turns see-through, so that the player always sees who they steer, and stays
/// tappable. Where it meets the screen's controls, or the strip kept for the banner, it hides and takes no taps, so
/// that it never shows half under a button, a counter or an open drawer; but the one whose place the player stands at
/// or next to, which they most likely want to tap, first slides aside on the screen, by up to its own size, to stand
/// clear of them. Of two such canvases that meet on the screen, the one whose place is nearer the player shows and
/// the other hides.
class PanelFade : public engine::Component {
public:
    /// The share of its opacity that it keeps over the player.
    static constexpr float kFaded = 0.3f;
    /// Opacity gained or lost per second.
    static constexpr float kFadeSpeed = 5;
    /// The share of the way to its place aside that it glides in a second.
    static constexpr float kGlide = 12;

    /// The place that the canvas stands for, such as the zone where a machine hands out its pieces; the canvas
    /// itself when unset.
    engine::Ref<engine::Object> place;

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    /// Its opacity now, from 0 to 1.
    float Opacity() const { return opacity_; }
    /// Whether it takes taps: it does unless it stands under the screen's controls.
    bool Tappable() const { return tappable_; }

private:
    /// Where each shown canvas stands on the screen this frame, and whether it hides or stands over the player.
    static void SeeAll();
    void SetTappable(bool tappable);

    /// Moves the canvas to stand `shift_` pixels aside on the screen from its own place.
    void Place(const engine::Camera& camera);

    bool hides_ = false;
    bool overPlayer_ = false;
    /// Pixels across and up the screen that it stands aside from its place, and that it glides to.
    engine::Vector2 shift_;
    engine::Vector2 aside_;
    /// Its own place under its parent.
    engine::Vector3 home_;

    /// What it fades, with the colours they have at full opacity: the tints of the graphics, and for the graphics
    /// that show a button's state, the button's colours, from which the button tints them.
    std::vector<engine::Ref<engine::Graphic>> graphics_;
    std::vector<engine::Color> tints_;
    std::vector<engine::Ref<engine::Selectable>> buttons_;
    std::vector<std::array<engine::Color, 3>> states_;
    /// The graphics that take taps while it is tappable.
    std::vector<engine::Ref<engine::Graphic>> targets_;
    float opacity_ = 1;
    bool tappable_ = true;
};

}  // namespace content
