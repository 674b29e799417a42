#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"

namespace engine {
class DecalPainter;
}
class MaterialStatus;

using engine::Ref;

/// Paints the houses of a paint level where their paint balls land. One is copied from the "BuildingPainter"
/// template on the first paint level and kept by the level spawner.
class BuildingPainter : public engine::Component {
public:
    Ref<engine::DecalPainter> decal;
    /// The paint splash; each copy goes 2 s after it is made.
    Ref<engine::Object> particlePf;

    /// Casts from `src` along `dir` for at most 3 units and paints a decal where the cast meets a surface, facing
    /// it; unless `onStart`, a splash in the level's paint colour bursts there too. Nothing happens without a hit.
    /// `ms` and `parent` are the callers' and change nothing.
    void Paint(Ref<MaterialStatus> ms, Ref<engine::Object> parent, engine::Vector3 src, engine::Vector3 dir,
               bool onStart);
    void SetColor(engine::Color color);
};
