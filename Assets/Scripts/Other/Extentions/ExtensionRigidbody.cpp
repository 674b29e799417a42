/*
 * Sets a rigid body's frozen axes, velocity and gravity through short free functions. Each
 * constraint function overwrites the mask left by an earlier one, so calling FreezePos and then
 * FreezeRot leaves just the rotation frozen.
 */
#include "Other/Extentions/ExtensionRigidbody.h"

#include <cstdint>

#include "Engine/Physics/Rigidbody.h"
#include "Other/Tools/VectorColorQuaternion/Vector3.h"

using engine::Freeze;

void Constraints(Ref<engine::Rigidbody> a, bool isFrzPosX, bool isFrzPosY, bool isFrzPosZ, bool isFrzRotX,
                 bool isFrzRotY, bool isFrzRotZ) {
    // The cast turns the enum value into a number so that the flags can be joined with |; an unset
    // flag adds 0 and leaves the mask unchanged.
    const auto flag = [](bool set, Freeze axis) { return set ? static_cast<std::uint8_t>(axis) : 0; };
    const int mask = flag(isFrzPosX, Freeze::PositionX) | flag(isFrzPosY, Freeze::PositionY) |
                     flag(isFrzPosZ, Freeze::PositionZ) | flag(isFrzRotX, Freeze::RotationX) |
                     flag(isFrzRotY, Freeze::RotationY) | flag(isFrzRotZ, Freeze::RotationZ);
    a->SetConstraints(static_cast<Freeze>(mask));
}

void FreezeAll(Ref<engine::Rigidbody> a) { a->SetConstraints(Freeze::All); }

void FreezePos(Ref<engine::Rigidbody> a) { a->SetConstraints(Freeze::Position); }

void FreezeRot(Ref<engine::Rigidbody> a) { a->SetConstraints(Freeze::Rotation); }

void None(Ref<engine::Rigidbody> a) { a->SetConstraints(Freeze::None); }

void V0(Ref<engine::Rigidbody> a) { a->SetVelocity(V3::O); }

void UseG(Ref<engine::Rigidbody> a, bool useGravity) { a->SetUseGravity(useGravity); }

void NoG(Ref<engine::Rigidbody> a) { UseG(a, false); }
