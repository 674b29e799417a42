/*
 * Turns a press and drag into a heading and a velocity for the character's body, once a frame
 * while playing. OnFrame picks the speed, anchors a new press, then steers or stops. `status`
 * tells others, such as SupportMovement, whether the body is being driven.
 */
#include "Main/game/PlayerHoleIoController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/UI/EventSystem.h"
#include "Main/game/GameSettings.h"
#include "Main/game/LevelSpawner.h"
#include "Main/game/Player.h"
#include "Main/services/ABTestManager.h"
#include "Other/Extentions/ExtensionGameObjectTf.h"
#include "Other/Tools/Ang.h"
#include "Other/Tools/ExtensionTypeCast.h"
#include "Other/Tools/VectorColorQuaternion/Vector3.h"

using engine::Freeze;
using engine::Vector3;

void PlayerHoleIoController::OnStart() {
    rb()->SetUseGravity(false);
    rb()->SetConstraints(Freeze::PositionY | Freeze::Rotation);
    AllowedToMove = true;
    anim = Gc<engine::Animator>(Child(go(), kAnimator));
    const Ref<ABTestManager> ab = ABTestManager::Instance;
    TempAngle = ab && ab->NewAdditions == 2 ? kRotatedCameraHeading : 0;
    anim->SetInteger("ABTest", 0);
}

void PlayerHoleIoController::OnFrame() {
    if (!IsPlaying()) return;

    const Ref<GameSettings> settings = A::GS();
    // Levels count from 1, which gives the plain initial speed; with settings of 8 and 0.5, level
    // 5 gives 10.
    speed = settings->PLAYER_InitialSpeed + settings->PLAYER_SpeedIncreaseAmount * (I(Data::PlayerSpeedLvl) - 1);
    if (const Ref<Player> player = A::Player(); player && player->isSpeedUp) speed = Player::kBoostSpeed;

    if (IsDown()) {
        mp = MP();
        // A press that begins on the interface does not steer until the finger is lifted.
        for (const engine::Touch& touch : engine::Input::Touches())
            AllowedToMove = !engine::EventSystem::IsPointerOverUI(touch.id);
    }

    if (IsClick() && AllowedToMove && MP() != mp) {
        anim->SetInteger("State", 1);
        status = true;
        const Vector3 pointer = MP();
        dis = V3::Dis(pointer, mp);
        // The anchor trails the finger by at most `radius`.
        if (dis > radius) mp = V3::Move(pointer, mp, radius);
        // Trailing keeps the anchor on the line to the finger, so the heading is unaffected: a
        // 250-pixel drag leaves it 100 pixels behind in the same direction.
        const float heading = Ang::LookForward(mp, pointer, true);
        Te(go(), 0, heading + TempAngle, 0);
        // The turn must come first, as the forward direction is read from the new rotation.
        v3 = go()->Forward() * speed;
        v3.y = rb()->Velocity().y - 0.2f;
        rb()->SetVelocity(v3);
    } else {
        Stop();
    }

    if (IsUp()) {
        // Lifts the block left by a press on the interface, ready for the next press.
        AllowedToMove = true;
        Stop();
    }
}

void PlayerHoleIoController::Stop() {
    // While the player walks to the next plot the level spawner drives the animator.
    if (!A::LS()->isNext) anim->SetInteger("State", 0);
    status = false;
    rb()->SetVelocity({});
}
