#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The town beyond the plot: simple buildings with windows and roofs, each standing on its origin with its front to
/// −z and a box collider round it that gives its size.
class Buildings {
public:
    struct Design {
        const char* path;
        /// Footprint along x and z, and the height of the walls.
        float width, depth, height;
        engine::Color wall, roof;
        /// Storeys of windows, and whether the roof is a gable (else flat with a parapet).
        int storeys;
        bool gable;
        /// A shop front with an awning on the ground floor.
        bool awning;
    };

    /// The buildings that line the road ahead, under the folder "Shop", and the one the background repeats.
    static const std::vector<Design>& Shops();
    static const Design& Background();

    static void Build(engine::Ref<engine::Object> root, const Design& design);

    static void Register();
};

}  // namespace content
