/*
 * Casts one ray per frame along its object's forward axis and reveals the dynamic tag it meets.
 * `cacheHud` carries that tag across frames, so that a frame without a hit knows what to hide.
 */
#include "Main/screens/HWPRayHelper.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Debug.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Main/screens/HWP.h"

void HWPRayHelper::OnFrame() {
    const engine::Vector3 from = tf()->Position();
    const engine::Vector3 forward = tf()->Forward();
    if (engine::Application::IsEditor()) engine::Debug::DrawRay(from, forward * DistanceCheck, {0, 1, 0, 1});
    const auto hit = engine::Physics::Raycast({from, forward}, DistanceCheck);
    if (hit) {
        const Ref<HWP> hud = hit->collider->Owner()->Get<HWP>();
        if (hud && hud->info.ShowDynamically) {
            cacheHud = hud;
            hud->Show();
        }
    } else if (cacheHud) {
        cacheHud->Hide();
        // Forgotten at once, so later frames without a hit do not hide it again.
        cacheHud = nullptr;
    }
}
