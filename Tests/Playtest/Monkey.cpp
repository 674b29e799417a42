#include "Monkey.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Engine/Runtime.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Finger.h"
#include "Sdk/OfflineSettings.h"
#include "Tests/Support/TestHost.h"

namespace playtest {

using engine::Vector2;

namespace {

/// How often each gesture is chosen, in the order of `Gesture`; typing only while a field has the focus.
constexpr std::array<double, 12> kWeights{6, 20, 30, 5, 8, 12, 20, 2, 2, 2, 3, 0};
constexpr double kTypingWeight = 60;
constexpr std::array<const char*, 12> kNames{"rest",  "tap",   "button",       "mash",    "hold",   "drag",
                                             "steer", "pause", "uneven frame", "adverts", "resize", "typing"};
/// The seconds of the frame that follows the game's return from the background: only the time to read the events.
constexpr float kReturnFrame = 1e-4f;
/// Window sizes that a resize picks from, in pixels: a single one, two narrower than any phone, a square one with side
/// bars, the widest one filled, and a large one.
constexpr std::array<engine::Vector2Int, 6> kSizes{
    {{1, 1}, {37, 900}, {300, 2000}, {700, 700}, {720, 960}, {1440, 2560}}};
/// Pixels beyond the screen's edge that a drag may slide to.
constexpr float kBeyond = 40;
/// What gets typed: letters, digits, spaces, accents, symbols, an emoji and a very long word.
constexpr std::array<const char*, 8> kTexts{
    "a", "Bob 42", "  ", "Zoë ñandú", "<&%$#@!>", "\xF0\x9F\x8F\xA0", "0123456789012345678901234567890123456789", "\t"};

}  // namespace

Monkey::Monkey(std::uint64_t seed, tests::TestHost& host, Finger& finger, sdk::OfflineSettings& adverts)
    : host_(host),
      finger_(finger),
      adverts_(adverts),
      random_(seed),
      screen_(host.input.screen),
      frameTime_(host.input.elapsed) {}

float Monkey::Between(float least, float most) { return std::uniform_real_distribution<float>(least, most)(random_); }

bool Monkey::OneIn(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_) == 0; }

Vector2 Monkey::AnyPoint(bool beyond) {
    const float margin = beyond && OneIn(4) ? kBeyond : 0;
    return {Between(-margin, static_cast<float>(host_.input.screen.x) + margin),
            Between(-margin, static_cast<float>(host_.input.screen.y) + margin)};
}

std::optional<Vector2> Monkey::ShownButton(const engine::View& view) {
    std::vector<std::pair<std::string, Vector2>> shown;
    for (const engine::Ref<engine::Button>& button : engine::FindAll<engine::Button>())
        if (const auto point = Finger::TapPoint(*button, view)) shown.emplace_back(button->Owner()->name, *point);
    if (shown.empty()) return std::nullopt;
    const auto& [name, centre] = shown[std::uniform_int_distribution<std::size_t>(0, shown.size() - 1)(random_)];
    ++buttons_[name];
    return centre;
}

void Monkey::Press(Vector2 point) {
    finger_.Press(point);
    down_ = true;
    at_ = point;
}

void Monkey::Lift() {
    if (!down_) return;
    finger_.Release();
    down_ = false;
}

void Monkey::Stop() {
    Lift();
    adverts_.failLoads = false;
    adverts_.failShows = false;
    host_.input.screen = screen_;
    host_.input.elapsed = frameTime_;
    gesture_ = Gesture::Rest;
    left_ = 0;
    wait_ = 0;
}

void Monkey::Begin(Gesture gesture, const engine::View& view) {
    gesture_ = gesture;
    ++gestures_[kNames[static_cast<std::size_t>(gesture)]];
    left_ = 0;
    wait_ = 0;
    switch (gesture) {
        case Gesture::Rest: left_ = Between(0.1f, 3); return;
        case Gesture::Tap:
            Press(AnyPoint(false));
            // A tap shorter than a frame goes down and up in the same one.
            if (OneIn(4)) {
                Lift();
            } else {
                wait_ = std::uniform_int_distribution<int>(1, 3)(random_);
            }
            return;
        case Gesture::Button:
        case Gesture::Mash:
            Press(ShownButton(view).value_or(AnyPoint(false)));
            taps_ = gesture == Gesture::Mash ? std::uniform_int_distribution<int>(2, 8)(random_) : 1;
            wait_ = std::uniform_int_distribution<int>(1, 3)(random_);
            return;
        case Gesture::Hold:
            Press(AnyPoint(false));
            left_ = Between(1, 5);
            return;
        case Gesture::Drag:
            path_.clear();
            for (int turn = std::uniform_int_distribution<int>(1, 3)(random_); turn > 0; --turn)
                path_.push_back(AnyPoint(true));
            // A drag that begins on a button and slides off it must not tap it.
            from_ = OneIn(3) ? ShownButton(view).value_or(AnyPoint(false)) : AnyPoint(false);
            Press(from_);
            duration_ = left_ = OneIn(3) ? Between(0.02f, 0.3f) : Between(0.3f, 4);
            return;
        case Gesture::Steer:
            from_ = {Between(0.1f, 0.9f) * static_cast<float>(host_.input.screen.x),
                     Between(0.1f, 0.7f) * static_cast<float>(host_.input.screen.y)};
            Press(from_);
            heading_ = Between(0, 2 * std::numbers::pi_v<float>);
            left_ = Between(0.5f, 8);
            return;
        case Gesture::HostPause:
            // Another app comes up: no frame runs until the game is back.
            Lift();
            host_.Runtime().SetPaused(true);
            host_.Runtime().SetPaused(false);
            host_.input.elapsed = kReturnFrame;
            return;
        case Gesture::Frame: host_.input.elapsed = OneIn(2) ? Between(0.2f, 2.5f) : kReturnFrame; return;
        case Gesture::Resize:
            // A press held while the window changes goes on at the same window point, as the host reports it.
            host_.input.screen =
                OneIn(2) ? screen_ : kSizes[std::uniform_int_distribution<std::size_t>(0, kSizes.size() - 1)(random_)];
            return;
        case Gesture::Network:
            if (OneIn(2)) {
                adverts_.failLoads = !adverts_.failLoads;
            } else {
                adverts_.failShows = !adverts_.failShows;
            }
            return;
        case Gesture::Typing:
            for (int piece = std::uniform_int_distribution<int>(1, 4)(random_); piece > 0; --piece) {
                host_.Type(kTexts[std::uniform_int_distribution<std::size_t>(0, kTexts.size() - 1)(random_)]);
                if (OneIn(3)) host_.PressKey(engine::Key::Backspace);
            }
            if (OneIn(3)) host_.PressKey(OneIn(2) ? engine::Key::Enter : engine::Key::Escape);
            return;
    }
}

void Monkey::Next(float frameTime, const engine::View& view) {
    host_.input.elapsed = frameTime;
    switch (gesture_) {
        case Gesture::Tap:
        case Gesture::Button:
            if (--wait_ <= 0) {
                Lift();
                break;
            }
            return;
        case Gesture::Mash:
            if (--wait_ > 0) return;
            if (down_) {
                Lift();
                wait_ = std::uniform_int_distribution<int>(0, 2)(random_);
                if (--taps_ > 0) return;
                break;
            }
            Press(at_);
            wait_ = 1;
            return;
        case Gesture::Hold:
            if ((left_ -= frameTime) <= 0) {
                Lift();
                break;
            }
            // A finger held still trembles a little.
            if (OneIn(10)) finger_.Drag(at_ + Vector2{Between(-3, 3), Between(-3, 3)});
            return;
        case Gesture::Drag: {
            if ((left_ -= frameTime) <= 0) {
                finger_.Drag(path_.back());
                Lift();
                break;
            }
            // Along the path's legs at an even pace.
            const float along = (1 - left_ / duration_) * static_cast<float>(path_.size());
            const std::size_t leg = std::min(path_.size() - 1, static_cast<std::size_t>(along));
            const Vector2 start = leg == 0 ? from_ : path_[leg - 1];
            finger_.Drag(start + (path_[leg] - start) * (along - static_cast<float>(leg)));
            return;
        }
        case Gesture::Steer: {
            if ((left_ -= frameTime) <= 0) {
                Lift();
                break;
            }
            // The heading wanders; now and then the finger reaches far beyond the joystick.
            heading_ += Between(-3, 3) * frameTime;
            const float reach = OneIn(30) ? Between(100, 300) : Between(30, 90);
            finger_.Drag(from_ + Vector2{std::sin(heading_), std::cos(heading_)} * reach);
            return;
        }
        case Gesture::Rest:
            // A mouse moves over the window without a press.
            if (OneIn(20)) finger_.Drag(AnyPoint(true));
            if ((left_ -= frameTime) > 0) return;
            break;
        case Gesture::HostPause:
        case Gesture::Frame:
        case Gesture::Resize:
        case Gesture::Network:
        case Gesture::Typing: break;
    }
    // Typing needs a field with the focus, and a player who has one types more than anything else.
    std::array<double, kWeights.size()> weights = kWeights;
    weights[static_cast<std::size_t>(Gesture::Typing)] = engine::EventSystem::Focused() ? kTypingWeight : 0;
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
    Begin(static_cast<Gesture>(pick(random_)), view);
}

}  // namespace playtest
