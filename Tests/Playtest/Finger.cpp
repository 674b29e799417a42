#include "Finger.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Matrix.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasSystem.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Support/TestHost.h"

namespace playtest {

using namespace engine;

namespace {

/// How far the finger stays from where the drag began, in pixels: inside the joystick's reach, so the anchor holds
/// still and only the direction changes.
constexpr float kDragReach = 60;

bool IsWithin(const Object& object, const Object& root) {
    for (const Object* at = &object; at;) {
        if (at == &root) return true;
        const Ref<Object> parent = at->Parent();
        at = parent ? &*parent : nullptr;
    }
    return false;
}

}  // namespace

Finger::Finger(tests::TestHost& host) : host_(host) {}

Vector2 Finger::FreeSpot() const {
    const Vector2 screen{static_cast<float>(host_.input.screen.x), static_cast<float>(host_.input.screen.y)};
    for (const float height : {0.3f, 0.4f, 0.5f, 0.25f, 0.6f}) {
        const Vector2 spot{screen.x * 0.5f, screen.y * height};
        if (!EventSystem::HitAt(spot)) return spot;
    }
    return {screen.x * 0.5f, screen.y * 0.3f};
}

void Finger::Steer(Vector3 direction, float headingOffset) {
    // The steering turns the character to the drag's angle clockwise from up the screen, plus its own offset.
    const float heading = std::atan2(direction.x, direction.z) - headingOffset * std::numbers::pi_v<float> / 180;
    if (!down_) {
        // The press frame sets the joystick's anchor where the finger lands; the drag begins on the next.
        anchor_ = FreeSpot();
        host_.Press(anchor_);
        down_ = true;
        return;
    }
    host_.MoveTo(anchor_ + Vector2{std::sin(heading), std::cos(heading)} * kDragReach);
}

void Finger::Lift() {
    if (!down_) return;
    host_.Release();
    down_ = false;
}

void Finger::Press(Vector2 point) {
    Lift();
    host_.Press(point);
}

void Finger::Drag(Vector2 point) { host_.MoveTo(point); }

void Finger::Release() { host_.Release(); }

std::optional<Vector2> Finger::TapPoint(const Button& button, const View& view) {
    const Object& object = *button.Owner();
    if (!object.IsActive() || !button.IsInteractable()) return std::nullopt;
    const Ref<RectTransform> rect = object.Get<RectTransform>();
    const Ref<Canvas> canvas = CanvasSystem::RootCanvas(object);
    if (!rect || !canvas || !canvas->IsRunning()) return std::nullopt;
    const auto corners = rect->WorldCorners();
    const Vector3 middle = (corners[0] + corners[2]) / 2;

    Vector2 point;
    if (canvas->mode == Canvas::Mode::Screen) {
        const Rect area = canvas->Owner()->Get<RectTransform>()->GetRect();
        const float scale = canvas->ScaleFactor(view.screen);
        const Vector3 local = canvas->Owner()->WorldMatrix().Inverse().TransformPoint(middle);
        point = {(local.x - area.x) * scale, (local.y - area.y) * scale};
    } else {
        const Vector4 clip = view.projection * (view.view * Vector4{middle.x, middle.y, middle.z, 1});
        if (clip.w <= 0) return std::nullopt;
        point = {(clip.x / clip.w + 1) / 2 * static_cast<float>(view.screen.x),
                 (clip.y / clip.w + 1) / 2 * static_cast<float>(view.screen.y)};
    }
    if (point.x < 0 || point.y < 0 || point.x > static_cast<float>(view.screen.x) ||
        point.y > static_cast<float>(view.screen.y))
        return std::nullopt;
    // Covered by something else, such as a screen over a world canvas, it cannot be tapped.
    const Ref<Graphic> hit = EventSystem::HitAt(point);
    if (!hit || !IsWithin(*hit->Owner(), object)) return std::nullopt;
    return point;
}

Ref<Button> Finger::FindShown(std::string_view name, const View& view) {
    for (const Ref<Button>& button : FindAll<Button>())
        if (button->Owner()->name == name && TapPoint(*button, view)) return button;
    return {};
}

}  // namespace playtest
