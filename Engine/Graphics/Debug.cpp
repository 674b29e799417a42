/*
 * Every shape is broken down into single segments that `DrawLine` hands to `Graphics`, each with
 * the same colour and duration.
 */
#include "Engine/Graphics/Debug.h"

#include <cmath>
#include <numbers>

#include "Engine/Graphics/Graphics.h"

namespace engine::Debug {

void DrawLine(Vector3 from, Vector3 to, Color color, float duration) {
    Graphics::Current().AddLine(from, to, color, duration);
}

void DrawRay(Vector3 from, Vector3 direction, Color color, float duration) {
    DrawLine(from, from + direction, color, duration);
}

void DrawWireSphere(Vector3 centre, float radius, Color color, float duration) {
    // Each step turns 15 degrees, and step 24 comes back round to step 0 to close the circle. A
    // sphere therefore costs 72 lines.
    constexpr int kSteps = 24;
    for (int axis = 0; axis < 3; ++axis) {
        const auto at = [&](int step) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kSteps;
            const float a = std::cos(angle) * radius;
            const float b = std::sin(angle) * radius;
            return centre + (axis == 0 ? Vector3{0, a, b} : axis == 1 ? Vector3{a, 0, b} : Vector3{a, b, 0});
        };
        for (int step = 0; step < kSteps; ++step) DrawLine(at(step), at(step + 1), color, duration);
    }
}

}  // namespace engine::Debug
