#pragma once

#include <vector>

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Object.h"

namespace content {

/// Trucks that drive round the plot at a steady pace, each keeping to its lane and turning its wheels. They go round
/// rings of streets: up one side street, along the rear road, down the other side street and back along the avenue
/// in front, the inner lanes one way and the outer lanes the other, so that no two trucks ever meet. The avenue
/// moves with the front road, and the rings stretch to follow it. Scenery only: nothing collides with them.
///
/// Each child of its object is one truck, whose children are its wheels.
class Traffic : public engine::Component {
public:
    /// Units per second.
    static constexpr float kSpeed = 5;
    static constexpr float kWheelRadius = 0.38f;

    /// A rectangle of lanes with rounded corners, in the object's space: the side streets' lanes at x `left` and
    /// `right`, the rear road's at z `rear`, and the avenue's `avenueLane` from the avenue's middle towards the plot.
    struct Ring {
        float left = 0;
        float right = 0;
        float rear = 0;
        float avenueLane = 0;
        float turnRadius = 2;
        /// Seen from above with the rear at the top: along the rear road towards +x.
        bool clockwise = true;
    };
    /// One truck's place on its ring.
    struct Drive {
        int ring = 0;
        /// Units along the ring from the rear road's first corner, within one lap.
        float travelled = 0;
        /// The wheels' turn, in radians within one turn.
        float wheels = 0;
    };
    struct Pose {
        engine::Vector3 position;
        /// Degrees about y; 0 faces −z.
        float heading = 0;
    };

    std::vector<Ring> rings;
    /// One for each truck, in child order.
    std::vector<Drive> drives;
    /// Marks the avenue's middle; its z, in the object's space, is where the rings' front lanes run.
    engine::Ref<engine::Object> avenue;

    /// The trucks under a new child of `parent` at `at`, where the plot's middle is its origin, on rings round the
    /// side streets at x ±`sideStreet`, the rear road at z `rearRoad` and the avenue that `avenue` marks.
    static engine::Ref<Traffic> Build(engine::Ref<engine::Object> parent, engine::Vector3 at, float sideStreet,
                                      float rearRoad, engine::Ref<engine::Object> avenue);

    /// Where a truck `travelled` units round `ring` stands, when the avenue's middle is at z `avenueZ`.
    static Pose At(const Ring& ring, float avenueZ, float travelled);
    /// The length of one lap.
    static float Length(const Ring& ring, float avenueZ);

    void OnFrame() override;

private:
    /// Moves each truck to its place and turns its wheels. When the avenue has moved, the trucks on it and at its
    /// corners move with it, and those on the side streets stay where they are.
    void Place();

    /// Where the avenue was at the last `Place`.
    float avenueZ_ = 0;
    bool placed_ = false;
};

}  // namespace content
