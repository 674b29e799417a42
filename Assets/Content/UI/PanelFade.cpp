#include "Content/UI/PanelFade.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Content/UI/OnScreen.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Renderer.h"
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
    return {low.x, low.y, high.x - low.x, high.y - low.y};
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

/// The HUD's shown pictures and the strip kept for the banner.
std::vector<Rect> ControlsOnScreen() {
    const Ref<CanvasController> screens = A::CC();
    if (!screens || !screens->hud) return {};
    const Ref<Object> hud[] = {screens->hud};
    std::vector<Rect> controls = ShownPictures(hud);
    if (const Ref<HUDBottomUI> drawers = screens->hud->GetInChildren<HUDBottomUI>();
        drawers && drawers->bannerAdPlaceholder)
        if (const std::optional<Rect> banner = InWindow(*drawers->bannerAdPlaceholder)) controls.push_back(*banner);
    return controls;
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
        panels.push_back({fade, Spanning(rect->WorldCorners(), *camera), Distance(place->Position(), standing)});
    }
    // Nearest first: each hides under the controls or under a nearer canvas that shows.
    std::ranges::sort(panels, {}, &Seen::distance);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        Seen& panel = panels[i];
        const auto meets = [&](const Rect& other) { return panel.rect.Overlaps(other); };
        panel.fade->overPlayer_ = player && meets(*player);
        panel.fade->hides_ =
            std::ranges::any_of(controls, meets) ||
            std::any_of(panels.begin(), panels.begin() + static_cast<std::ptrdiff_t>(i),
                        [&](const Seen& nearer) { return !nearer.fade->hides_ && meets(nearer.rect); });
    }
}

void PanelFade::SetTappable(bool tappable) {
    if (tappable == tappable_) return;
    tappable_ = tappable;
    for (const Ref<Graphic>& target : targets_)
        if (target) target->raycastTarget = tappable;
}

void PanelFade::OnLateFrame() {
    if (graphics_.empty()) {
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
