#pragma once

#include <vector>

#include "Content/Plot/Scenery.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The town beyond the plot: simple buildings with windows and roofs, each standing on its origin with its front to
/// −z. A building is one mesh; only its front and its roof carry detail, since the camera never sees the back.
class Buildings {
public:
    enum class Roof { Flat, Gable, Tower };

    struct Design {
        const char* path;
        /// Footprint along x and z, and the height of the walls.
        float width, depth, height;
        engine::Color wall, roof;
        /// Storeys of windows.
        int storeys;
        Roof top;
        /// A shop front with an awning on the ground floor.
        bool awning;
        /// Seen only from afar: no plant on the roof.
        bool far = false;
    };

    /// The buildings that line the road ahead, under the folder "Shop", each with a box collider round it that
    /// gives its size.
    static const std::vector<Design>& Shops();
    /// The buildings of the town, none wider than the row's spacing; the row's template shows one of them per copy.
    static const std::vector<Design>& Town();

    /// One building as scenery, to be placed alone or gathered with its neighbours.
    static Scenery Model(const Design& design);
    static void Build(engine::Ref<engine::Object> root, const Design& design);

    static void Register();
};

}  // namespace content
