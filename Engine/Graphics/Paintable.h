#pragma once

#include "Engine/Scene/Component.h"

namespace engine {

/// Marks an object whose mesh renderer takes the decals of a `DecalPainter`. Each decal becomes a child of the
/// object, so it moves, hides and goes with it.
class Paintable final : public Component {
public:
    /// Decals painted on this object so far; each lies a little further out than the one before, so the newest is
    /// drawn over the older ones.
    int decals = 0;
};

}  // namespace engine
