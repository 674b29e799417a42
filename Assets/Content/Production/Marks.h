#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"

namespace content {

/// Markings painted on the ground: a filled area with a bright border, lying just above the ground so that it never
/// fights with it.
class Marks {
public:
    static constexpr float kLift = 0.01f;

    /// An area `size` (x, z) centred on `centre`, with a border `edge` wide.
    static engine::Ref<engine::Object> Area(engine::Ref<engine::Object> parent, std::string name,
                                            engine::Vector3 centre, engine::Vector2 size, engine::Color fill,
                                            engine::Color border, float edge = 0.12f);
    /// A trigger box tagged `tag`, standing on the ground over an area `size` (x, z).
    static void Trigger(engine::Ref<engine::Object> object, std::string tag, engine::Vector2 size, float height = 2);
};

}  // namespace content
