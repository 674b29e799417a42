#pragma once

#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Texture.h"

namespace content {

/// The theme's shared materials: one lit material per colour and finish, made at first use and kept for the
/// program's life, so that every surface of one colour and finish is drawn instanced.
///
/// Masonry and boards are small grey textures that multiply the colour, so that one palette serves them all; glass
/// carries its tint in its texture. They frame each face of a shape whose uvs run from 0 to 1 across its faces, as
/// every shape of `Shapes` does.
class Materials {
public:
    /// Opaque, on the standard shader.
    static const engine::MaterialPtr& Of(engine::Color color);
    /// Bricks and blocks: each face shows a light face within a thin rim of darker mortar, so that neighbours laid
    /// in a wall read as separate pieces without a triangle more.
    static const engine::MaterialPtr& Masonry(engine::Color color);
    /// Timber: each face shows as `boards` boards side by side across u, each with a dark seam along its two edges
    /// and a faint grain between.
    static const engine::MaterialPtr& Boards(engine::Color color, int boards = 1);
    /// Blended and tinted blue, clear in the middle with a bright streak across each face; for panes.
    static const engine::MaterialPtr& Glass();

    /// Their textures, rows from the bottom, filtered.
    static const engine::TexturePtr& MortarTexture();
    static const engine::TexturePtr& BoardTexture();
    static const engine::TexturePtr& GlassTexture();
};

}  // namespace content
