#pragma once

#include "Engine/Core/Ref.h"

namespace engine {
class Object;
}

/// A contact between two flat colliders, as one side is told of it. Nothing here simulates in two dimensions: the
/// record only names the other side's object, so that the shortcuts can start from a contact of either kind.
struct Collision2D {
    /// The other side's object; may be empty.
    engine::Ref<engine::Object> object;
};
