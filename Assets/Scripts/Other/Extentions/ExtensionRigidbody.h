#pragma once

#include "Engine/Core/Ref.h"

namespace engine {
class Rigidbody;
}

using engine::Ref;

// The presets of a rigid body. An empty link throws `engine::EmptyReference`. Each constraint preset replaces the whole
// mask of frozen axes.
//
// ExtensionGameObjectRb.h repeats each of them on a scene object as "Rb" + its name; it is written from the block
// below, where every preset is declared on one line at the left margin with the body first, as `a`.

// clang-format off
// Presets of a rigid body

/// Freezes exactly the axes whose flag is set.
void Constraints(Ref<engine::Rigidbody> a, bool isFrzPosX = false, bool isFrzPosY = false, bool isFrzPosZ = false, bool isFrzRotX = false, bool isFrzRotY = false, bool isFrzRotZ = false);
/// Freezes every axis of position and rotation.
void FreezeAll(Ref<engine::Rigidbody> a);
void FreezePos(Ref<engine::Rigidbody> a);
void FreezeRot(Ref<engine::Rigidbody> a);
/// Frees every axis.
void None(Ref<engine::Rigidbody> a);
/// Stops the body.
void V0(Ref<engine::Rigidbody> a);
void UseG(Ref<engine::Rigidbody> a, bool useGravity = true);
void NoG(Ref<engine::Rigidbody> a);
// clang-format on
