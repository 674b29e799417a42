/*
 * Each late frame this tests whether the canvas overlaps the player on the screen, and moves its
 * opacity a step towards kFaded or back towards 1. OverPlayer projects both into pixel boxes and
 * compares them; OnLateFrame records the full-opacity colours once and afterwards writes scaled
 * copies of them. Since it scales the recorded colours and not the current ones, the fade does not
 * compound, but a colour that a script sets later is overwritten at the next change of opacity.
 */
#include "Content/UI/SeeThroughOverPlayer.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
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
    // Starts inside out, so that the first point sets all four edges and a box without points
    // meets nothing.
    float left = 1e30f, bottom = 1e30f, right = -1e30f, top = -1e30f;

    void Include(Vector3 point) {
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    // Boxes that only share an edge do not meet: 100 < 100 is false.
    bool Meets(const Box& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

}  // namespace

bool SeeThroughOverPlayer::OverPlayer() const {
    // The one the picture is drawn from: the main camera, or else the first.
    Ref<Camera> camera = Camera::Main();
    if (!camera && !Camera::All().empty()) camera = Camera::All().front();
    const Ref<Player> player = A::Player();
    const Ref<RectTransform> rect = Owner()->Get<RectTransform>();
    // With nothing to compare, the canvas counts as clear of the player and returns to full
    // opacity.
    if (!camera || !player || !rect) return false;
    Bounds body;
    for (const Ref<Renderer>& part : player->Owner()->GetAllInChildren<Renderer>()) body.Include(part->WorldBounds());
    if (body.IsEmpty()) return false;
    Box figure;
    // Bits 0, 1 and 2 pick the max or min of x, y and z, so 0 to 7 visits every corner: 5 is max
    // x, min y, max z.
    for (int corner = 0; corner < 8; ++corner) {
        figure.Include(
            camera->WorldToScreenPoint({corner & 1 ? body.max.x : body.min.x, corner & 2 ? body.max.y : body.min.y,
                                        corner & 4 ? body.max.z : body.min.z}));
    }
    Box panel;
    for (const Vector3& corner : rect->WorldCorners()) panel.Include(camera->WorldToScreenPoint(corner));
    return panel.Meets(figure);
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
    // The clamp limits the change to one step and still lands exactly on the goal: from 0.35
    // towards 0.3 with a step of 0.1, the range is 0.25 to 0.45 and the result 0.3.
    const float opacity = std::clamp(wanted, opacity_ - step, opacity_ + step);
    if (opacity == opacity_) return;
    opacity_ = opacity;
    const auto faded = [this](Color color) { return color.WithAlpha(color.a * opacity_); };
    for (std::size_t i = 0; i < graphics_.size(); ++i) {
        if (graphics_[i]) graphics_[i]->tint = faded(tints_[i]);
    }
    // A button tints its graphic from its state colours, so fading the graphic's tint alone would
    // not last.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        if (!buttons_[i]) continue;
        buttons_[i]->normalColor = faded(states_[i][0]);
        buttons_[i]->pressedColor = faded(states_[i][1]);
        buttons_[i]->disabledColor = faded(states_[i][2]);
    }
}

}  // namespace content
