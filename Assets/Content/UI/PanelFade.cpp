#include "Content/UI/PanelFade.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

#include "Content/UI/OnScreen.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Main/game/Player.h"
#include "Main/screens/CanvasController.h"
#include "Main/screens/HUDBottomUI.h"
#include "Other/Tools/A.h"

namespace content {

using namespace engine;

namespace {

/// The rectangle on the screen that spans `points`, in pixels from the bottom left.
template <class Points>
Rect Spanning(const Points& points, const Camera& camera) {
    Vector2 low{Bounds::kFar, Bounds::kFar}, high = -low;
    for (const Vector3& point : points) {
        const Vector3 at = camera.WorldToScreenPoint(point);
        low = Min(low, Vector2{at.x, at.y});
        high = Max(high, Vector2{at.x, at.y});
    }
    return Rect::Between(low, high);
}

/// Whether `rect` overlaps any of `others`.
bool MeetsAny(const Rect& rect, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return rect.Overlaps(other); });
}

/// The canvases that run, in no order.
std::vector<PanelFade*>& Running() {
    static std::vector<PanelFade*> running;
    return running;
}

/// Where the player and their stack stand on the screen seen from `camera`; empty without a player.
std::optional<Rect> PlayerOnScreen(const Camera& camera) {
    const Ref<Player> player = A::Player();
    if (!player) return std::nullopt;
    Bounds body;
    for (const Ref<Renderer>& part : player->Owner()->GetAllInChildren<Renderer>()) body.Include(part->WorldBounds());
    if (body.IsEmpty()) return std::nullopt;
    return Spanning(body.Corners(), camera);
}

/// The HUD's shown pictures and the strip kept for the banner, each with a margin round it.
std::vector<Rect> ControlsOnScreen() {
    const Ref<CanvasController> screens = A::CC();
    if (!screens || !screens->hud) return {};
    const Ref<Object> hud[] = {screens->hud};
    std::vector<Rect> controls = ShownPictures(hud);
    if (const Ref<HUDBottomUI> drawers = screens->hud->GetInChildren<HUDBottomUI>();
        drawers && drawers->bannerAdPlaceholder)
        if (const std::optional<Rect> banner = InWindow(*drawers->bannerAdPlaceholder)) controls.push_back(*banner);
    // A panel that only touches a control reads as squeezed against it.
    constexpr float kMargin = 4;
    for (Rect& control : controls) control = control.Grown(kMargin);
    return controls;
}

/// The least move of `panel` across or up the screen, by at most its own size, that leaves it clear of every control
/// and, if it stood whole on the screen, whole on `window`; empty when there is none.
std::optional<Vector2> ClearingMove(const Rect& panel, const std::vector<Rect>& controls, const Rect& window) {
    std::vector<float> across{0}, up{0};
    for (const Rect& control : controls) {
        if (!panel.Overlaps(control)) continue;
        across.push_back(control.x + control.width - panel.x);
        across.push_back(control.x - (panel.x + panel.width));
        up.push_back(control.y + control.height - panel.y);
        up.push_back(control.y - (panel.y + panel.height));
    }
    const bool whole = window.Holds(panel);
    std::optional<Vector2> best;
    for (const float x : across) {
        for (const float y : up) {
            const Vector2 move{x, y};
            if (std::abs(x) > panel.width || std::abs(y) > panel.height) continue;
            if (best && Length(move) >= Length(*best)) continue;
            const Rect moved{panel.x + x, panel.y + y, panel.width, panel.height};
            if ((whole && !window.Holds(moved)) || MeetsAny(moved, controls)) continue;
            best = move;
        }
    }
    return best;
}

}  // namespace

void PanelFade::OnEnable() { Running().push_back(this); }

void PanelFade::OnDisable() { std::erase(Running(), this); }

void PanelFade::SeeAll() {
    const Ref<Camera> camera = Graphics::Current().ViewCamera();
    if (!camera) return;
    const std::optional<Rect> player = PlayerOnScreen(*camera);
    const std::vector<Rect> controls = ControlsOnScreen();
    const Ref<Player> steered = A::Player();
    const Vector3 standing = steered ? steered->Owner()->Position() : Vector3{};

    struct Seen {
        PanelFade* fade;
        Rect rect;
        float distance;
    };
    std::vector<Seen> panels;
    for (PanelFade* fade : Running()) {
        const Ref<RectTransform> rect = fade->Owner()->Get<RectTransform>();
        if (!rect) continue;
        const Ref<Object> place = fade->place ? fade->place : fade->Owner();
        // How far the player stands from the place: from its box where it has one, as a zone does, so that anywhere
        // in a zone counts as at it.
        Vector3 off = place->InverseTransformPoint(standing);
        if (const Ref<BoxCollider> box = place->Get<BoxCollider>()) {
            const Vector3 half = box->Size() / 2;
            off -= box->Center();
            off = off - Vector3{std::clamp(off.x, -half.x, half.x), 0, std::clamp(off.z, -half.z, half.z)};
        }
        off.y = 0;
        // Where it would stand on its own place.
        Rect seen = Spanning(rect->WorldCorners(), *camera);
        seen.x -= fade->shift_.x;
        seen.y -= fade->shift_.y;
        panels.push_back({fade, seen, Length(off)});
    }
    const Vector2Int pixels = Camera::PixelSize();
    const Rect window{0, 0, static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
    // It slides further than it must, so that neither a control that pulses nor its own glide brings it back against
    // one.
    constexpr float kRoom = 12;
    // Only while the player is at its place, or nearly: a panel far off is not what they are about to tap.
    constexpr float kNear = 1.5f;
    std::vector<Rect> roomy = controls;
    for (Rect& control : roomy) control = control.Grown(kRoom);
    // Nearest first: the nearest slides clear of the controls if it can; each hides under the controls or under a
    // nearer canvas that shows.
    std::ranges::sort(panels, {}, &Seen::distance);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        Seen& panel = panels[i];
        PanelFade& fade = *panel.fade;
        const Vector2 kept = std::exchange(fade.aside_, {});
        if (i == 0 && panel.distance <= kNear) {
            // Where it stands aside now, while that still keeps it clear and home does not, so that it does not
            // waver between two ways round a control.
            const Rect there{panel.rect.x + kept.x, panel.rect.y + kept.y, panel.rect.width, panel.rect.height};
            const bool keeps = kept != Vector2{} && !MeetsAny(there, controls);
            if (const std::optional<Vector2> move = ClearingMove(panel.rect, roomy, window)) {
                fade.aside_ = *move == Vector2{} || !keeps ? *move : kept;
            } else if (keeps) {
                fade.aside_ = kept;
            }
        }
        panel.rect.x += fade.aside_.x;
        panel.rect.y += fade.aside_.y;
        const auto meets = [&](const Rect& other) { return panel.rect.Overlaps(other); };
        fade.overPlayer_ = player && meets(*player);
        fade.hides_ = MeetsAny(panel.rect, controls) ||
                      std::any_of(panels.begin(), panels.begin() + static_cast<std::ptrdiff_t>(i),
                                  [&](const Seen& nearer) { return !nearer.fade->hides_ && meets(nearer.rect); });
    }
}

void PanelFade::Place(const Camera& camera) {
    const Ref<Object> parent = Owner()->Parent();
    if (!parent) return;
    const Ref<Object> view = camera.Owner();
    const Vector3 home = parent->TransformPoint(home_);
    // World units per pixel at the canvas's depth.
    const float pixels = static_cast<float>(std::max(Camera::PixelSize().y, 1));
    const float depth = std::max(Dot(home - view->Position(), view->Forward()), 0.01f);
    const float unit = camera.orthographic ? 2 * camera.orthographicSize / pixels
                                           : 2 * depth * std::tan(Radians(camera.fieldOfView) / 2) / pixels;
    Owner()->SetPosition(home + (view->Right() * shift_.x + view->Up() * shift_.y) * unit);
}

void PanelFade::SetTappable(bool tappable) {
    if (tappable == tappable_) return;
    tappable_ = tappable;
    for (const Ref<Graphic>& target : targets_)
        if (target) target->raycastTarget = tappable;
}

void PanelFade::OnLateFrame() {
    if (graphics_.empty()) {
        home_ = Owner()->LocalPosition();
        graphics_ = Owner()->GetAllInChildren<Graphic>(Search::All);
        for (const Ref<Graphic>& graphic : graphics_) {
            tints_.push_back(graphic->tint);
            if (graphic->raycastTarget) targets_.push_back(graphic);
        }
        buttons_ = Owner()->GetAllInChildren<Selectable>(Search::All);
        for (const Ref<Selectable>& button : buttons_) {
            states_.push_back({button->normalColor, button->pressedColor, button->disabledColor});
        }
    }
    // The first canvas to run this frame works out what all of them see.
    static std::int64_t seenFrame = -1;
    if (seenFrame != Time::Frame()) {
        seenFrame = Time::Frame();
        SeeAll();
    }
    if (shift_ != aside_) {
        const Vector2 left = aside_ - shift_;
        shift_ = Length(left) < 0.5f ? aside_ : shift_ + left * std::min(1.0f, kGlide * Time::Delta());
        if (const Ref<Camera> camera = Graphics::Current().ViewCamera()) Place(*camera);
    }
    SetTappable(!hides_);
    const float wanted = hides_ ? 0 : overPlayer_ ? kFaded : 1;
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
