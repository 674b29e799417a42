#pragma once

#include <optional>
#include <string_view>

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Button;
}

namespace tests {
class TestHost;
}

namespace playtest {

/// The one finger that plays: it steers by dragging, as on a floating joystick, and taps what the screen shows. It
/// only queues pointer events for the next frame; the caller steps the frames.
class Finger {
public:
    explicit Finger(tests::TestHost& host);

    /// Holds the finger down and drags it so that the player heads along `direction` on the ground (x and z). The
    /// first call of a drag presses at a free spot of the screen; later ones only move. `headingOffset` is the
    /// steering's own turn, in degrees, which the drag undoes.
    void Steer(engine::Vector3 direction, float headingOffset);
    /// Ends a drag; harmless when none is held.
    void Lift();
    bool IsDown() const { return down_; }

    /// Where a tap would land on the button: the centre of its rectangle on the screen, if the button is shown,
    /// interactable and the topmost thing under that point. World canvases are seen through `view`, the last picture.
    static std::optional<engine::Vector2> TapPoint(const engine::Button& button, const engine::View& view);
    /// The first button of the open scenes on an object named `name` that `TapPoint` finds.
    static engine::Ref<engine::Button> FindShown(std::string_view name, const engine::View& view);

    /// Presses at `point`; `Release` lifts it on a later frame, which makes a tap.
    void Press(engine::Vector2 point);
    /// Moves a finger that `Press` holds down to `point`.
    void Drag(engine::Vector2 point);
    void Release();

private:
    /// A point of the screen's lower middle that no interface covers, where drags begin.
    engine::Vector2 FreeSpot() const;

    tests::TestHost& host_;
    bool down_ = false;
    engine::Vector2 anchor_;
};

}  // namespace playtest
