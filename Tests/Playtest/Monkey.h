#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Graphics/DrawList.h"

namespace sdk {
struct OfflineSettings;
}

namespace tests {
class TestHost;
}

namespace playtest {

class Finger;

/// A player who does not care: quick taps, taps mashed on one spot, multi-second holds and long drags anywhere on
/// the screen, the HUD, drawers and cards included, and often a tap on a button that the screen shows, so that the
/// pause screen, the settings and the replays are reached as well as the open ground. Now and then the host pauses
/// the game as a phone does when another app comes up, a frame takes far longer or far shorter than the rest, the
/// adverts stop loading or showing for a while, the window changes its size, and an input field that has the focus
/// gets typed into.
///
/// It only queues a frame's input through the finger, the host and the adverts' settings; the caller steps the frame.
class Monkey {
public:
    Monkey(std::uint64_t seed, tests::TestHost& host, Finger& finger, sdk::OfflineSettings& adverts);

    /// The input of the coming frame, with the frame time and the last picture's view.
    void Next(float frameTime, const engine::View& view);
    /// Ends what is under way: the finger is lifted, the window has its first size and frames their first time again,
    /// and the adverts load and show again.
    void Stop();

    /// Gestures made so far by kind, and the buttons pressed by their objects' names.
    const std::map<std::string, int>& Gestures() const { return gestures_; }
    const std::map<std::string, int>& Buttons() const { return buttons_; }

private:
    enum class Gesture { Rest, Tap, Button, Mash, Hold, Drag, Steer, HostPause, Frame, Network, Resize, Typing };

    void Begin(Gesture gesture, const engine::View& view);
    /// A point of the screen, now and then a little beyond its edge, as a finger that slides off it.
    engine::Vector2 AnyPoint(bool beyond);
    /// Where a tap lands on one of the buttons that the screen shows, counted as pressed; none without any.
    std::optional<engine::Vector2> ShownButton(const engine::View& view);
    float Between(float least, float most);
    bool OneIn(int count);
    void Press(engine::Vector2 point);
    void Lift();

    tests::TestHost& host_;
    Finger& finger_;
    sdk::OfflineSettings& adverts_;
    std::mt19937_64 random_;
    /// The window's size before any resize, and the frame time before any uneven frame.
    engine::Vector2Int screen_;
    float frameTime_;

    Gesture gesture_ = Gesture::Rest;
    /// Seconds left of the gesture under way, and frames until its next step.
    float left_ = 0;
    int wait_ = 0;
    bool down_ = false;
    /// Where a drag or a steer began and where the finger is; the path of a drag, in order.
    engine::Vector2 from_;
    engine::Vector2 at_;
    std::vector<engine::Vector2> path_;
    float duration_ = 0;
    /// Taps left of a mash.
    int taps_ = 0;
    float heading_ = 0;

    std::map<std::string, int> gestures_;
    std::map<std::string, int> buttons_;
};

}  // namespace playtest
