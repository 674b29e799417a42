#pragma once

#include <span>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Material.h"
#include "Engine/Graphics/Mesh.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The one wall builder: lays a wall course by course as slots of a part group, each slot a hidden object whose
/// first child draws one piece, so that the house shows it when the piece has been delivered.
class Walls {
public:
    /// Bricks are short blocks laid in running bond, framed by mortar; logs are round pieces that span the whole run
    /// between openings, in boards.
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

    /// The four walls of a box of `width` by `depth` whose foot is `centre`, each on the centre line of its pieces of
    /// `thickness`: front (−z) first, then clockwise seen from above. The front and back span the whole width, the
    /// sides the room between them. The runs refer to the openings, which must outlive them.
    static std::vector<Run> Box(engine::Vector3 centre, float width, float depth, float thickness,
                                std::span<const Opening> front, std::span<const Opening> side,
                                std::span<const Opening> back);
    /// Course `index` of each run in turn, its foot `foot` above the group's origin. Returns the pieces laid.
    static int LayCourse(engine::Ref<engine::Object> group, const Style& style, std::span<const Run> runs, int index,
                         float foot);
    /// Course `index` of a round wall about `centre` (the foot of the course is `foot` above it): `sides` pieces whose
    /// outer faces touch a circle of `radius`. Every other course is turned by half a piece. Returns the pieces laid.
    static int LayRing(engine::Ref<engine::Object> group, const Style& style, engine::Vector3 centre, float radius,
                       int sides, int index, float foot);
    /// A part group under `root`: a child named `name`, tagged with the material that it takes.
    static engine::Ref<engine::Object> Group(engine::Ref<engine::Object> root, std::string name, std::string tag);
    /// One hidden slot holding one mesh, at `centre`, its length along `direction`, tagged like `group`.
    static engine::Ref<engine::Object> Slot(engine::Ref<engine::Object> group, const engine::MeshPtr& mesh,
                                            engine::Color color, engine::Vector3 centre, engine::Vector3 direction,
                                            engine::Vector3 size);
    /// The same drawn with `material`, such as masonry.
    static engine::Ref<engine::Object> Slot(engine::Ref<engine::Object> group, const engine::MeshPtr& mesh,
                                            engine::MaterialPtr material, engine::Vector3 centre,
                                            engine::Vector3 direction, engine::Vector3 size);
};

}  // namespace content
