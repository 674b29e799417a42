#pragma once

#include "Engine/Core/Color.h"

/// Lines for finding one's way around a scene, drawn only in the editor and in development builds. A duration of 0
/// draws the line in the next drawn frame only; otherwise it lasts that many scaled seconds.
namespace engine::Debug {

void DrawLine(Vector3 from, Vector3 to, Color color = kWhite, float duration = 0);
/// From `from` to `from + direction`.
void DrawRay(Vector3 from, Vector3 direction, Color color = kWhite, float duration = 0);
/// A wire sphere: three circles about the axes through `centre`.
void DrawWireSphere(Vector3 centre, float radius, Color color = kWhite, float duration = 0);

}  // namespace engine::Debug
