#pragma once

#include <string_view>

namespace engine {
class SceneBuilder;
}

namespace content {

/// The play scene: the game's managers, the plot with its houses, the player under the camera rig, the sun, the
/// screens and the sound player.
class MainScene {
public:
    static constexpr std::string_view kName = "Main";
    /// The rig's place from the player and its angles: the view the camera returns to on every new plot.
    static constexpr float kCameraOffset[] = {0, 20.66f, -15.97f};
    static constexpr float kCameraPitch = 45;
    /// Vertical, in degrees: wide enough that a portrait screen takes in the plot's width round the player, its
    /// machines on both sides included.
    static constexpr float kCameraFieldOfView = 80;
    /// The camera's sideways place in its rig: the view stands a little left of the player, so that the plot's left
    /// machines and their panels show right of the HUD's column of offers.
    static constexpr float kCameraShift = -3.5f;

    static void Build(engine::SceneBuilder& scene);
};

}  // namespace content
