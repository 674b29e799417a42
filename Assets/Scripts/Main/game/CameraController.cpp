#include "Main/game/CameraController.h"

// Placeholders that let the access point link; the camera's rules come with the camera.
void CameraController::OnCreate() {}
void CameraController::OnStart() {}
void CameraController::OnLateFrame() {}
