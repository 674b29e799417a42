#pragma once

#include "Engine/Graphics/Material.h"

namespace content {

/// The theme's shared materials: one lit material per colour, made at first use and kept for the program's life, so
/// that every surface of one colour is drawn instanced.
class Materials {
public:
    /// Opaque, on the standard shader.
    static const engine::MaterialPtr& Of(engine::Color color);
    /// Blended, lighter where it faces the sun; for panes.
    static const engine::MaterialPtr& Glass();
};

}  // namespace content
