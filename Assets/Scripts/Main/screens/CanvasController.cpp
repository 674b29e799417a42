#include "Main/screens/CanvasController.h"

// Placeholders that let the access point link; the screens' rules come with the screen controller.
void CanvasController::OnStart() {}
void CanvasController::OnFrame() {}
engine::Routine CanvasController::ReplayCor(float /*time*/) { co_return; }
