/*
 * Turns the chosen axis into a vector index once at the start, then rotates the object about that
 * local axis by a fixed angle each frame.
 */
#include "Main/game/WoodRotation.h"

#include "Engine/Core/Quaternion.h"
#include "Other/Tools/A.h"

void WoodRotation::OnStart() {
    const int axis = static_cast<int>(type);
    if (axis >= 0 && axis <= 2) i = axis;
}

void WoodRotation::OnFrame() {
    if (!A::IsPlaying() || i < 0 || i > 2) return;
    engine::Vector3 axis;
    axis[i] = 1;
    Owner()->Rotate(engine::Quaternion::AngleAxis(rotSpeed, axis), engine::Space::Self);
}
