/*
 * Moves the camera rig, either by following an object after each frame or through routines that
 * fly it somewhere over several frames. Focus and Zoom share the static IsZoom flag: while it is
 * set, OnLateFrame leaves the rig alone and a second Focus or Zoom ends at once instead of
 * queueing. Shake moves the camera object itself, not the rig.
 */
#include "Main/game/CameraController.h"

#include "Engine/Graphics/Camera.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionComponent.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/M.h"
#include "Other/Tools/Rnd.h"
#include "Other/Tools/VectorColorQuaternion/Vector3.h"

using engine::Quaternion;
using engine::Vector3;

// Poses the rig for variant 2. This has to happen before OnStart, which measures the follow offset
// from wherever the rig then stands.
void CameraController::OnCreate() {
    const Ref<ABTestManager> ab = ABTestManager::Instance;
    if (!ab || ab->NewAdditions != 2) return;
    Te(go(), kRotatedAngles);
    const Ref<engine::Camera> camera = MainCamera();
    camera->orthographic = true;
    camera->orthographicSize = 14;
    Tp(go(), -10.134f, 23.82f, -15.425f);
}

void CameraController::OnStart() {
    // The flag is static and outlives a rig destroyed in mid-move; left set, it would keep
    // following paused.
    IsZoom = false;
    if (followTf) offset = Tp(go()) - Tp(followTf);
    deltaOffset = {};
}

void CameraController::OnLateFrame() {
    if (!followTf || IsZoom) return;
    deltaOffset = Tp(followTf) + offset;
    if (!isSmooth) {
        Tp(go(), deltaOffset);
        return;
    }
    Tp(go(), V3::Move(Tp(go()), deltaOffset, DT() * smoothSpeed));
    // The turn runs at a third of the glide's rate, and the clamp keeps a long frame from
    // overshooting. At speed 5, a frame of 0.02 s glides 0.1 units and blends the rotation by
    // about 0.033.
    Tr(go(), engine::Lerp(Tr(go()), Tr(WinCam), M::Clamp01(DT() * smoothSpeed / 3)));
}

// With the default settings, 20 units take 20 / 10 * 1 = 2 s. At distance 0 the result is 0, so
// the move loops never run and never divide by it.
float CameraController::Duration(Vector3 target) const {
    return V3::Dis(Tp(go()), target) / zoomMagnitude * zoomDuration;
}

Ref<engine::Camera> CameraController::MainCamera() const {
    // The rig's own camera has not started yet while the scene is being created.
    if (const Ref<engine::Camera> main = A::Cam()) return main;
    return Gcic<engine::Camera>(go());
}

void CameraController::Focus(Ref<engine::Object> pos) { StartRoutine(FocusCor(pos, Duration(Tp(pos)))); }

engine::Routine CameraController::FocusCor(Ref<engine::Object> pos, float duration) {
    if (IsZoom) co_return;
    // Each leg gets a third of the time: a 2 s distance is flown in about 0.67 s out and the same
    // back.
    duration /= 3;
    IsZoom = true;
    const Vector3 start = Tp(go());
    for (float t = 0; t < duration; t += DT()) {
        Tp(go(), V3::Lerp(start, Tp(pos) + offset, t / duration));
        co_await engine::kNextFrame;
    }
    const Ref<LevelSpawner> spawner = A::LS();
    Show(spawner->Shop);
    if (LevelSpawner::IsRVCarrierOn() && LevelSpawner::HasExtraWorker() && I(Data::CarrierNumber) > 0)
        Show(spawner->RVCarrier);
    co_await engine::Seconds{0.3f};
    for (float t = 0; t < duration; t += DT()) {
        // The player's position is read anew each frame, so the flight ends at the player even if
        // they walked on meanwhile.
        Tp(go(), V3::Lerp(Tp(pos) + offset, Tp(A::Player()) + offset, t / duration));
        co_await engine::kNextFrame;
    }
    IsZoom = false;
}

void CameraController::Zoom(Vector3 pos) { StartRoutine(ZoomCor(pos, Duration(pos))); }

engine::Routine CameraController::ZoomCor(Vector3 pos, float duration) {
    if (IsZoom) co_return;
    IsZoom = true;
    const Vector3 start = Tp(go());
    for (float t = 0; t < duration; t += DT()) {
        Tp(go(), V3::Lerp(start, pos, t / duration));
        co_await engine::kNextFrame;
    }
    // The loop stops short of a blend of 1, so the exact end point is set here.
    Tp(go(), pos);
    IsZoom = false;
}

void CameraController::OffsetZoom(Vector3 pos) { StartRoutine(OffsetZoomCor(pos, Duration(pos))); }

engine::Routine CameraController::OffsetZoomCor(Vector3 pos, float duration) {
    const Vector3 target = Tp(go()) - (offset + Tp(followTf));
    for (float t = 0; t < duration; t += DT()) {
        deltaOffset = V3::Lerp(deltaOffset, target, t / duration);
        co_await engine::kNextFrame;
    }
    Tp(go(), pos);
}

void CameraController::Shake() { StartRoutine(ShakeCor(shakeDuration, shakeMagnitude)); }

engine::Routine CameraController::ShakeCor(float duration, float magnitude) {
    const Ref<engine::Object> camera = MainCamera()->Owner();
    for (float t = 0; t < duration; t += DT()) {
        Tlp(camera, TfDir(go(), Rnd::Val1() * magnitude, Rnd::Val1() * magnitude, 0));
        co_await engine::kNextFrame;
    }
    // The shake ends at local zero, which therefore has to be the camera's rest position.
    Tlp(camera, Vector3{});
}
