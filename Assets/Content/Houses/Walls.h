#pragma once

#include <span>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The one wall builder: lays a wall course by course as slots of a part group, each slot a hidden object whose
/// first child draws one piece, so that the house shows it when the piece has been delivered.
class Walls {
public:
    /// Bricks are short blocks laid in running bond; logs are round pieces that span the whole run between openings.
    struct Style {
        engine::Color color;
        /// Length of a whole piece along the wall; logs ignore it.
        float unit = 1.6f;
        float course = 0.7975f;
        float depth = 0.5f;
        /// Left between neighbours, so that each piece reads on its own.
        float gap = 0.05f;
        bool logs = false;
    };

    /// A hole in the wall, in metres along it from its start and above the wall's foot.
    struct Opening {
        float from, to;
        float bottom, top;
    };

    /// A wall of the house, running from `start` along `direction` (horizontal, of length 1) for `length`, whose
    /// pieces are centred on the line.
    struct Run {
        engine::Vector3 start;
        engine::Vector3 direction;
        float length;
        std::span<const Opening> openings;
    };

    /// Course `index` of each run in turn, its foot `foot` above the group's origin. Returns the pieces laid.
    static int LayCourse(engine::Ref<engine::Object> group, const Style& style, std::span<const Run> runs, int index,
                         float foot);
    /// One hidden slot holding one mesh, at `centre`, its length along `direction`.
    static engine::Ref<engine::Object> Slot(engine::Ref<engine::Object> group, const engine::MeshPtr& mesh,
                                            engine::Color color, engine::Vector3 centre, engine::Vector3 direction,
                                            engine::Vector3 size);
};

}  // namespace content
