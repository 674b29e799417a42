#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "Engine/Core/Color.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Scene/Component.h"

namespace engine {

class Paintable;

/// Paints splashes onto the meshes of active `Paintable` objects as decals: pieces cut from the painted surfaces
/// where a splash's outline falls on them, drawn in `color` just in front of them. A splash covers every paintable
/// surface that faces it within `depth` of its centre, across as many objects as it reaches.
class DecalPainter final : public Component {
public:
    Color color = kWhite;
    /// Of the splash at pressure 1, in world units.
    float radius = 0.5f;
    /// How far before and behind the splash's centre a surface still takes paint, in world units.
    float depth = 0.35f;
    /// Small drops around the splash.
    int drops = 5;

    /// A splash at `point`, looking along the forward axis of `rotation` (into the surface). `pressure` scales it;
    /// `seed` and the point choose its outline, so the same call paints the same splash. Higher `priority` lies
    /// over lower where splashes overlap. A preview counts what it would paint and paints nothing. Returns the
    /// number of decals, one per object reached.
    int Paint(Vector3 point, Quaternion rotation, bool preview = false, int priority = 0, float pressure = 1,
              int seed = 0);

private:
    /// One per paint colour and surface shader, so that the decals of a colour are drawn together.
    MaterialPtr DecalMaterial(Ref<Paintable> target);

    std::map<std::pair<const Shader*, std::uint32_t>, MaterialPtr> materials_;
};

}  // namespace engine
