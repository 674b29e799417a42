#include "Engine/Graphics/Debug.h"

#include "Engine/Graphics/Graphics.h"

namespace engine::Debug {

void DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    Graphics::Current().AddLine(from, to, color, duration);
}

void DrawRay(Vector3 from, Vector3 direction, Color color, float duration) {
    DrawLine(from, from + direction, color, duration);
}

}  // namespace engine::Debug
