#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Sees the scene from its object along the object's forward axis, across the whole screen.
///
/// Screen points are in pixels from the bottom left of the picture; their z is the distance in front of the camera
/// in world units.
class Camera final : public Component {
public:
    /// The oldest running camera on an object tagged "MainCamera"; empty when there is none.
    static Ref<Camera> Main();
    /// The running cameras, oldest first.
    static std::vector<Ref<Camera>> All();

    /// Vertical, in degrees.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height of the view when orthographic, in world units.
    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

    /// Of the picture, as the host last reported it.
    static Vector2Int PixelSize();
    float Aspect() const;

    /// World to camera space: the camera at the origin, looking along +z.
    Matrix ViewMatrix() const;
    /// Camera space to clip space, for the current screen.
    Matrix ProjectionMatrix() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// From the near plane through the screen point, with a direction of length 1.
    Ray ScreenPointToRay(Vector2 screen) const;
    /// 0..1 across the screen, with the same z.
    Vector3 WorldToViewportPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
