#include "Content/UI/SeeThroughOverPlayer.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Main/game/Player.h"
#include "Other/Tools/A.h"

namespace content {

using namespace engine;

namespace {

/// A rectangle on the screen, in pixels.
struct Box {
    float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;

    void Include(Vector3 point) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    bool Meets(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

/// Where the player and their stack stand on the screen seen from `camera`; empty without a player. Worked out once a
/// frame for all the panels.
std::optional<Box> PlayerOnScreen(const Camera& camera) {
    static std::int64_t frame = -1;
    static Ref<Player> of;
    static std::optional<Box> seen;
    const Ref<Player> player = A::Player();
    if (frame == Time::Frame() && of == player) return seen;
    frame = Time::Frame();
    of = player;
    seen.reset();
    if (!player) return seen;
    Bounds body;
    for (const Ref<Renderer>& part : player->Owner()->GetAllInChildren<Renderer>()) body.Include(part->WorldBounds());
    if (body.IsEmpty()) return seen;
    seen.emplace();
    for (const Vector3& corner : body.Corners()) seen->Include(camera.WorldToScreenPoint(corner));
    return seen;
}

}  // namespace

bool SeeThroughOverPlayer::OverPlayer() const {
    const Ref<Camera> camera = Graphics::Current().ViewCamera();
    const Ref<RectTransform> rect = Owner()->Get<RectTransform>();
    if (!camera || !rect) return false;
    const std::optional<Box> player = PlayerOnScreen(*camera);
    if (!player) return false;
    Box panel;
    for (const Vector3& corner : rect->WorldCorners()) panel.Include(camera->WorldToScreenPoint(corner));
    return panel.Meets(*player);
}

void SeeThroughOverPlayer::OnLateFrame() {
    if (graphics_.empty()) {
        graphics_ = Owner()->GetAllInChildren<Graphic>(Search::All);
        for (const Ref<Graphic>& graphic : graphics_) tints_.push_back(graphic->tint);
        buttons_ = Owner()->GetAllInChildren<Selectable>(Search::All);
        for (const Ref<Selectable>& button : buttons_) {
            states_.push_back({button->normalColor, button->pressedColor, button->disabledColor});
        }
    }
    const float wanted = OverPlayer() ? kFaded : 1;
    const float step = kFadeSpeed * Time::Delta();
    const float opacity = std::clamp(wanted, opacity_ - step, opacity_ + step);
    if (opacity == opacity_) return;
    opacity_ = opacity;
    const auto faded = [this](Color color) { return color.WithAlpha(color.a * opacity_); };
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        if (graphics_[i]) graphics_[i]->tint = faded(tints_[i]);
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (!buttons_[i]) continue;
        buttons_[i]->normalColor = faded(states_[i][0]);
        buttons_[i]->pressedColor = faded(states_[i][1]);
        buttons_[i]->disabledColor = faded(states_[i][2]);
    }
}

}  // namespace content
