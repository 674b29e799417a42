#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Scene/Object.h"

namespace engine {
class Camera;
}

/// The screen geometry of name tags and off-screen arrows. Screen points here are pixels of the immediate-mode pass:
/// from the top left, y down, except where a result is said to be a fraction of the screen.
namespace HWPUtility {

/// The main camera, else the oldest running one; empty when there is none.
engine::Ref<engine::Camera> mCamera();
/// `t`'s screen point as fractions of the picture's width and height from the bottom left, and `t`'s world z;
/// (0.5, 0.5, 0.5) without a camera.
engine::Vector3 ScreenPosition(engine::Ref<engine::Object> t);
/// `t` lies in front of the camera and `pos`, a `ScreenPosition`, inside the screen; false without a camera.
bool isOnScreen(engine::Vector3 pos, engine::Ref<engine::Object> t);
/// Where the ray from the screen's centre to (h, v) leaves the screen, moved in by half of `size`. (h, v) at the
/// centre itself counts as straight below it.
engine::Vector2 GetPivot(float h, float v, float size);
/// The picture's height over its width.
float GetScreenSlope();
/// Half the picture's height and width, each halved as whole pixels.
float MidlleHeight();
float MiddleWidth();
/// What the off-screen icons and labels are scaled by: 1 while the scene's manager scales automatically or there is
/// none, else the screen against the manager's reference resolution.
float RetineAspect();
/// `rect` with every member times `RetineAspect`.
engine::Rect ScalerRect(engine::Rect rect);
/// Degrees of the line from (x1, y1) to (x2, y2).
float GetRotation(float x1, float y1, float x2, float y2);
engine::Vector2 HalfSize(engine::Vector2 s);
/// Per axis, how far to move a box of `size` at `v` toward the screen's centre, within 50 pixels.
engine::Vector2 Marge(engine::Vector2 v, engine::Vector2 size);

}  // namespace HWPUtility
