#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Content/Houses/Walls.h"

namespace content {

/// The house models, as the four templates of each model's folder: "1" the ground storey's part groups, "2" the
/// part groups of one more storey, "3" the roof, "SUURI" the foundation.
///
/// A part group is a child tagged with the material it takes; its children are its slots in build order, hidden
/// until built, each drawing its piece on its first child. The storey set holds a group of the same tag at every
/// index of the ground set, so that each storey grows the ground group of its material. Models stand on their
/// foundation's top at y 0, centred `kCentre` behind the house's origin, their front facing −z.
///
/// Every group ends each storey with a slot near the storey's top, and the groups come in an order in which each
/// rises no higher than the one before it: a house builds from the first group to the last, whichever groups of it
/// a plot leaves out.
class HouseModels {
public:
    static constexpr float kStorey = 3.19f;
    static constexpr engine::Vector3 kCentre{0, 0, 5.96f};

    /// Metal that tall houses of some models add before their walls.
    enum class Frame {
        None,
        /// Steel posts at the corners and a ring beam under each storey's top.
        SteelCorners,
        /// Guard rails at the windows and a balcony along the front at each storey's top.
        Balconies,
    };
    enum class RoofShape { Gable, Flat, Mansard };

    /// What tells the houses apart. The wall builder, windows, door and roofs are shared.
    struct Design {
        std::string folder;
        /// The storey height, which the house also steps its storeys by.
        float storey = kStorey;
        /// Courses of wall per storey, and the courses below the windows' sills and their lintels.
        int courses = 4;
        int sill = 1;
        int lintel = 3;
        /// The storey set and the roof stand at ground height, and the house lifts them by whole storeys.
        bool fromGround = false;
        float width = 6.0f;
        float depth = 6.0f;
        Walls::Style walls;
        /// The tag of the walls, which the roof goes on, and of the group that holds the door, the window frames and
        /// the bands.
        std::string wallTag;
        std::string trimTag = "Wood";
        /// When set, the panes are slots of a group of their own, after the trim.
        std::string glassTag;
        /// A glass front: steel mullions and panes from floor to ceiling between two brick piers.
        bool glassFront = false;
        /// A first group of brick pillars at the corners, which block walls follow up.
        bool brickCorners = false;
        /// Built first, and on tall houses only.
        Frame frame = Frame::None;
        RoofShape roof = RoofShape::Gable;
        /// Shutters beside the windows.
        bool shutters = false;
        engine::Color roofColor;
        engine::Color trimColor;
        /// The roof rides on the walls' last slot; otherwise it is a slot of its own after them.
        bool roofRides = false;
        /// A row of paint balls before the front, built on paint levels.
        bool paint = false;
        /// A porch of furniture before the front, built where furniture is on.
        bool porch = false;
    };

    /// The designs of the ordinary houses, one per folder.
    static const std::vector<Design>& Designs();
    /// The design of `folder`; throws `std::out_of_range` for a folder of no design.
    static const Design& Of(const std::string& folder);
    static const Design& Wood() { return Of("House/WoodHouse"); }
    static const Design& Brick() { return Of("House/BrickHouse"); }

    /// The folder of every house model, ordinary houses, landmarks and shops.
    static std::vector<std::string> Folders();
    /// Registers the four templates of every house model under "House/…", and the painter.
    static void Register();
    /// Puts a part group's script on every ground group of every model, which the houses copy with them.
    static void Assemble();
    /// The four templates of a folder, from their builders.
    static void RegisterFolder(const std::string& folder, std::function<void(engine::Ref<engine::Object>)> ground,
                               std::function<void(engine::Ref<engine::Object>)> storey,
                               std::function<void(engine::Ref<engine::Object>)> roof,
                               std::function<void(engine::Ref<engine::Object>)> foundation);

    static void Ground(engine::Ref<engine::Object> root, const Design& design);
    static void Storey(engine::Ref<engine::Object> root, const Design& design);
    static void Roof(engine::Ref<engine::Object> root, const Design& design);
    /// A concrete floor of `width` by `depth` under `kCentre`, which models that the house moves after assembly are
    /// built to land on. The house places it 0.8 below its origin, and its top meets the model's foot; its first
    /// child carries the floor's collider.
    static void Foundation(engine::Ref<engine::Object> root, float width, float depth);
};

}  // namespace content
