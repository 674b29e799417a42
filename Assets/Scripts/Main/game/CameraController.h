#pragma once

#include "Other/Tools/Singleton.h"

namespace engine {
class Camera;
}

/// The camera rig: after every frame it keeps `offset` from the followed object, or glides there in smooth mode; it
/// can fly to a point and back. Reached as `A::CM()`.
class CameraController : public Singleton<CameraController> {
public:
    /// The fixed pose of the rotated-camera variant, also its finished-plot view.
    static constexpr engine::Vector3 kRotatedAngles{45, 30, 0};

    /// A zoom or focus move owns the camera; following pauses.
    static inline bool IsZoom = false;

    Ref<engine::Object> followTf;
    /// Glide to the follow point and turn towards `WinCam`.
    bool isSmooth = false;
    /// Units per second of the glide.
    float smoothSpeed = 5;
    /// Seconds.
    float shakeDuration = 0.5f;
    float shakeMagnitude = 0.1f;
    /// Seconds of a move per `zoomMagnitude` units of distance.
    float zoomDuration = 1;
    float zoomMagnitude = 10;
    /// Camera position minus followed position, measured before the first frame.
    engine::Vector3 offset;
    /// The follow point as last computed.
    engine::Vector3 deltaOffset;
    /// Only its rotation is used.
    Ref<engine::Object> WinCam;

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    /// Flies to `pos` (plus the offset), shows the carrier shop, and flies back to the player.
    void Focus(Ref<engine::Object> pos);
    /// Glides to `pos` and stays until following resumes.
    void Zoom(engine::Vector3 pos);
    /// Blends the follow point, then places the camera at `pos`.
    void OffsetZoom(engine::Vector3 pos);
    void Shake();

private:
    /// Seconds of a move from the rig's position to `target`.
    float Duration(engine::Vector3 target) const;
    /// The scene's main camera, or else the one under the rig.
    Ref<engine::Camera> MainCamera() const;
    engine::Routine FocusCor(Ref<engine::Object> pos, float duration);
    engine::Routine ZoomCor(engine::Vector3 pos, float duration);
    engine::Routine OffsetZoomCor(engine::Vector3 pos, float duration);
    engine::Routine ShakeCor(float duration, float magnitude);
};
