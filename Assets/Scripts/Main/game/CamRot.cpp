/*
 * Copies the main camera's rotation onto its object and, in variant 2, shifts the object.
 */
#include "Main/game/CamRot.h"

#include "Engine/Graphics/Camera.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionComponent.h"

void CamRot::OnEnable() { Align(); }

void CamRot::OnStart() { Align(); }

void CamRot::Align() {
    mainCam = engine::FindFirst<engine::Camera>();
    Tr(go(), Tr(mainCam));
    const Ref<ABTestManager> ab = ABTestManager::Instance;
    // The shift is relative, so each call of Align adds another DeltaPos.
    if (ab && ab->NewAdditions == 2) Tlp(go(), Tlp(go()) + DeltaPos);
}
