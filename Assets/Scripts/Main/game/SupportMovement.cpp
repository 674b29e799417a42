/*
 * Copies the steering's `status` to another figure's animator each frame, but leaves a standing
 * figure's state alone while the level spawner's `isNext` is set.
 */
#include "Main/game/SupportMovement.h"

#include "Engine/Animation/Animator.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/PlayerHoleIoController.h"
#include "Other/Extentions/ExtensionGameObject.h"

void SupportMovement::OnStart() { anim = Gc<engine::Animator>(Child(Owner(), kAnimator)); }

void SupportMovement::OnFrame() {
    if (Gc<PlayerHoleIoController>(Player)->status)
        anim->SetInteger("State", 1);
    else if (!A::LS()->isNext)
        anim->SetInteger("State", 0);
}
