/*
 * Turns world positions into screen fractions and border points for the name tags.
 * `ScreenPosition` feeds `isOnScreen`, and targets that fail it get their arrow placed by
 * `GetPivot`. Sizes are read afresh from the camera on each call, so a resized picture takes
 * effect at once.
 */
#include "Main/screens/HWPUtility.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Graphics/Camera.h"
#include "Main/screens/HWPManager.h"

namespace HWPUtility {

namespace {

engine::Vector2 Screen() {
    const engine::Vector2Int size = engine::Camera::PixelSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace

Ref<engine::Camera> mCamera() {
    if (const Ref<engine::Camera> main = engine::Camera::Main()) return main;
    const std::vector<Ref<engine::Camera>> all = engine::Camera::All();
    return all.empty() ? Ref<engine::Camera>{} : all.front();
}

engine::Vector3 ScreenPosition(Ref<engine::Object> t) {
    const Ref<engine::Camera> camera = mCamera();
    if (!camera) return {0.5f, 0.5f, 0.5f};
    const engine::Vector3 point = camera->WorldToScreenPoint(t->Position());
    const engine::Vector2 screen = Screen();
    return {point.x / screen.x, point.y / screen.y, t->Position().z};
}

bool isOnScreen(engine::Vector3 pos, Ref<engine::Object> t) {
    const Ref<engine::Camera> camera = mCamera();
    if (!camera) return false;
    const Ref<engine::Object> eye = camera->Owner();
    // The facing test is needed because a point behind the camera can still project inside the
    // screen.
    return Dot(t->Position() - eye->Position(), eye->Forward()) > 0 && pos.x >= 0.001f && pos.x <= 0.999f &&
           pos.y >= 0.001f && pos.y <= 0.999f;
}

engine::Vector2 GetPivot(float h, float v, float size) {
    const engine::Vector2 screen = Screen();
    h -= screen.x * 0.5f;
    v -= screen.y * 0.5f;
    const float half = size * 0.5f;
    // Straight through the centre has no direction; the arrow then points down, as at a target behind the camera.
    if (h == 0 && v == 0) v = 1;
    const float slope = v / h;
    // Compared with the screen's diagonal: a steeper ray leaves through the top or bottom. With
    // `h` at 0 the slope is infinite and lands here, so the division by `h` further down is never
    // by zero.
    if (slope > GetScreenSlope() || slope < -GetScreenSlope()) {
        // On a 2000 by 1000 picture with size 30, (100, -400) from the centre gives k = -1.2125
        // and the point (1121.25, 15).
        const float k = (MidlleHeight() - half) / v;
        if (v < 0) return {MiddleWidth() + h * -k, half};
        return {MiddleWidth() + h * k, screen.y - half};
    }
    const float k = (MiddleWidth() - half) / h;
    if (h < 0) return {half, MidlleHeight() + v * -k};
    return {screen.x - half, MidlleHeight() + v * k};
}

float GetScreenSlope() {
    const engine::Vector2 screen = Screen();
    return screen.y / screen.x;
}

// Halved before the conversion, so 1081 pixels give 540.
float MidlleHeight() { return static_cast<float>(engine::Camera::PixelSize().y / 2); }
float MiddleWidth() { return static_cast<float>(engine::Camera::PixelSize().x / 2); }

float RetineAspect() {
    const Ref<HWPManager> manager = HWPManager::Instance();
    if (!manager || manager->AutoScale) return 1;
    const engine::Vector2 screen = Screen();
    const float t = std::clamp(manager->m_MatchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving alike: ratios of 2 and 0.5 at a match of 0.5
    // give a scale of 1.
    const float byWidth = std::log2(screen.x / manager->m_ReferenceResolution.x);
    const float byHeight = std::log2(screen.y / manager->m_ReferenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * t);
}

engine::Rect ScalerRect(engine::Rect rect) {
    const float scale = RetineAspect();
    // The position is scaled as well as the size, so the rectangle moves relative to the top left
    // corner.
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

float GetRotation(float x1, float y1, float x2, float y2) {
    const float degrees = std::atan((y2 - y1) / (x2 - x1)) * 180 / std::numbers::pi_v<float>;
    return x2 - x1 < 0 ? degrees + 180 : degrees;
}

engine::Vector2 HalfSize(engine::Vector2 s) { return s * 0.5f; }

engine::Vector2 Marge(engine::Vector2 v, engine::Vector2 size) {
    const engine::Vector2 centre = Screen() * 0.5f;
    const auto axis = [](float at, float extent, float middle) {
        // With the middle at 500, a box of 50 at 900 moves by -50 and one at 100 by 50; one at 480
        // spans the middle and stays.
        return at + extent >= middle ? std::clamp(middle - at, -50.0f, 0.0f) : std::clamp(middle - at, 0.0f, 50.0f);
    };
    return {axis(v.x, size.x, centre.x), axis(v.y, size.y, centre.y)};
}

}  // namespace HWPUtility
