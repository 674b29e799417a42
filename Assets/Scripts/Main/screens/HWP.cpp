/*
 * Registers its component with the manager at start and later switches the record's hidden flag
 * through it. The manager holds the component, so `info` is edited in place.
 */
#include "Main/screens/HWP.h"

#include "Engine/Core/Log.h"
#include "Main/screens/HWPManager.h"

void HWP::OnStart() {
    const Ref<HWPManager> manager = HWPManager::Instance();
    if (!manager) {
        engine::Log::Error("Need have a Hud Manager in scene");
        return;
    }
    // Filled in before registration, because the manager drops a record that has no target.
    if (!info.m_Target) info.m_Target = tf();
    if (info.ShowDynamically) info.Hide = true;
    manager->CreateHud(Ref<HWP>(this));
}

void HWP::Show() {
    if (const Ref<HWPManager> manager = HWPManager::Instance()) {
        manager->HideStateHud(Ref<HWP>(this), false);
    } else {
        engine::Log::Warning("The HUD manager instance was not found in the scene");
    }
}

void HWP::Hide() {
    if (const Ref<HWPManager> manager = HWPManager::Instance()) {
        manager->HideStateHud(Ref<HWP>(this), true);
    } else {
        engine::Log::Warning("The HUD manager instance was not found in the scene");
    }
}
