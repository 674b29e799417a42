#pragma once

#include <string>

#include "Content/Houses/Walls.h"

namespace content {

/// The house models, as the four templates of each model's folder: "1" the ground storey's part groups, "2" the
/// part groups of one more storey (standing one storey up), "3" the roof, "SUURI" the foundation.
///
/// A part group is a child tagged with the material it takes; its children are its slots in build order, hidden
/// until built, each drawing its piece on its first child. Models stand on their foundation's top at y 0, centred
/// `kCentre` behind the house's origin, their front facing −z.
class HouseModels {
public:
    static constexpr float kStorey = 3.19f;
    static constexpr engine::Vector3 kCentre{0, 0, 5.96f};

    /// What tells the models apart. The wall builder, windows, door and roof are shared.
    struct Design {
        std::string folder;
        Walls::Style walls;
        /// The walls' tag, and the tag of the group that holds the windows, door, trim and roof.
        std::string wallTag;
        std::string trimTag;
        float width = 6.6f;
        float depth = 6.6f;
        engine::Color roof;
        /// A chimney group before the walls, for tall houses only.
        bool chimney = false;
    };

    static const Design& Wood();
    static const Design& Brick();

    /// Registers the four templates of each model under "House/…".
    static void Register();

    static void Ground(engine::Ref<engine::Object> root, const Design& design);
    static void Storey(engine::Ref<engine::Object> root, const Design& design);
    static void Roof(engine::Ref<engine::Object> root, const Design& design);
    static void Foundation(engine::Ref<engine::Object> root, const Design& design);
};

}  // namespace content
