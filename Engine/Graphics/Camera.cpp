/*
 * Points go from world to screen through the view and projection matrices, and come back through
 * the same geometry worked out by hand, so a change to one direction needs its match in the other.
 * The screen size is read afresh at each call. Enabling and disabling a camera adds it to and
 * removes it from `Graphics`, which is also where `Main` and `All` look.
 */
#include "Engine/Graphics/Camera.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/Object.h"

namespace engine {

Ref<Camera> Camera::Main() { return Graphics::Current().MainCamera(); }

std::vector<Ref<Camera>> Camera::All() { return Graphics::Current().Cameras(); }

Vector2Int Camera::PixelSize() { return Input::ScreenSize(); }

float Camera::Aspect() const {
    const Vector2Int size = PixelSize();
    // A screen without height counts as square, which avoids a division by zero.
    return size.y > 0 ? static_cast<float>(size.x) / size.y : 1;
}

Matrix Camera::ViewMatrix() const {
    const Object& owner = *Owner();
    return Matrix::Place(owner.Position(), owner.Rotation()).Inverse();
}

Matrix Camera::ProjectionMatrix() const {
    if (orthographic) {
        return Matrix::Orthographic({orthographicSize * Aspect(), orthographicSize}, nearClipPlane, farClipPlane);
    }
    return Matrix::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = ViewMatrix().TransformPoint(world);
    const Vector4 clip = ProjectionMatrix() * Vector4{local.x, local.y, local.z, 1};
    // Keeps the division finite when w is 0. Clip positions of -1, 0 and 1 then become 0, 0.5 and
    // 1 across the viewport.
    const float w = clip.w != 0 ? clip.w : 1e-6f;
    return {(clip.x / w + 1) / 2, (clip.y / w + 1) / 2, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    const Vector2Int size = PixelSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2Int size = PixelSize();
    const float x = screen.x / size.x * 2 - 1;
    const float y = screen.y / size.y * 2 - 1;
    Vector3 local;
    if (orthographic) {
        local = {x * orthographicSize * Aspect(), y * orthographicSize, screen.z};
    } else {
        // Half the view's height at distance 1, about 0.577 for 60 degrees. Multiplying by
        // `screen.z` widens it with distance, so at z 0 every pixel gives the camera's own
        // position.
        const float halfHeight = std::tan(Radians(fieldOfView) / 2);
        local = Vector3{x * halfHeight * Aspect(), y * halfHeight, 1} * screen.z;
    }
    // Without the scale of the object, as the view matrix has none.
    return Owner()->Position() + Owner()->Rotation() * local;
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    // In perspective the direction runs from the camera through this point, so the near plane must
    // lie off the camera or the direction becomes zero.
    const Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return {origin, Owner()->Forward()};
    return {origin, Normalized(origin - Owner()->Position())};
}

void Camera::OnEnable() { Graphics::Current().Add(*this); }

void Camera::OnDisable() { Graphics::Current().Remove(*this); }

}  // namespace engine
