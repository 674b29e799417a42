// clang-format off
// Written by the rigid-body generator (IO::ExtensionGameObjectRb, run by the generate program) from ExtensionRigidbody.h: change that, not this file.
#pragma once

#include "Engine/Physics/Rigidbody.h"
#include "Other/Extentions/ExtensionGameObject.h"
#include "Other/Extentions/ExtensionRigidbody.h"

// The presets of ExtensionRigidbody.h on the rigid body of a scene object, which must have one.

// Shortcuts on a scene object

/// The object's rigid body; empty when it has none.
inline Ref<engine::Rigidbody> Rb(Ref<engine::Object> a) {
    return Gc<engine::Rigidbody>(a);
}

/// Freezes exactly the axes whose flag is set.
inline void RbConstraints(Ref<engine::Object> a, bool isFrzPosX = false, bool isFrzPosY = false, bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false, bool isFrzRotZ = false) {
    Constraints(Rb(a), isFrzPosX, isFrzPosY, isFrzPosZ, isFrzRotX, isFrzRotY, isFrzRotZ);
}

/// Freezes every axis of position and rotation.
inline void RbFreezeAll(Ref<engine::Object> a) {
    FreezeAll(Rb(a));
}

inline void RbFreezePos(Ref<engine::Object> a) {
    FreezePos(Rb(a));
}

inline void RbFreezeRot(Ref<engine::Object> a) {
    FreezeRot(Rb(a));
}

/// Frees every axis.
inline void RbNone(Ref<engine::Object> a) {
    None(Rb(a));
}

/// Stops the body.
inline void RbV0(Ref<engine::Object> a) {
    V0(Rb(a));
}

inline void RbUseG(Ref<engine::Object> a, bool useGravity = true) {
    UseG(Rb(a), useGravity);
}

inline void RbNoG(Ref<engine::Object> a) {
    NoG(Rb(a));
}

