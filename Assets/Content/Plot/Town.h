#pragma once

#include "Content/Plot/Scenery.h"
#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The toy town round the plot: streets with pavements and crossings, a canal, a pond, gardens, parked trucks and
/// the buildings and skyline behind. All of it is scenery gathered into a few meshes, a mesh per stretch, so that
/// what is out of view is left out whole.
class Town {
public:
    /// The name of the pond and the canal: water whose ripples scroll.
    static constexpr const char* kWaterName = "Water";
    /// How far beyond each side road the side street runs.
    static constexpr float kSideStreetBeyond = 11.5f;

    /// Lays the town under the background ground `background`, which stands at `origin` and follows the plot
    /// sideways from one plot to the next. Positions are the plot's: its middle at x 0, its rear road at
    /// `rearRoad`, the widened side roads at ±`sideRoad`.
    static void Build(engine::Ref<engine::Object> background, engine::Vector3 origin, float rearRoad, float sideRoad);
    /// What lies in front of the front road and moves with it: a pavement, an avenue, and low shops facing the
    /// plot. `road` is the front road's object, its strip at `middle` along its z. Answers an empty
    /// object on the avenue's middle.
    static engine::Ref<engine::Object> Front(engine::Ref<engine::Object> road, float middle);

    /// Patches of lighter grass on the plot's own ground `ground`, along its sides and rear where nothing stands, so
    /// that the plot is not one flat colour. `middle` is the ground tile's middle along z, `depth` its length and
    /// `halfWidth` half its width once the plot is widened.
    static void Lawn(engine::Ref<engine::Object> ground, float middle, float depth, float halfWidth);

    /// A truck with a cab, a cargo box and wheels, facing −z with its middle on `at`.
    static void Truck(Scenery& scenery, engine::Vector3 at, float turn, engine::Color cab, engine::Color cargo);
    /// The same truck without its wheels, its middle on the origin; they go at `kTruckWheels`.
    static Scenery TruckBody(engine::Color cab, engine::Color cargo);
    /// A wheel turned on its axle along x, its hub on the side `side` (−1 or 1) shows.
    static void Wheel(Scenery& scenery, engine::Vector3 centre, float side);
    static constexpr engine::Vector3 kTruckWheels[] = {
        {-0.78f, 0.38f, -1.8f}, {0.78f, 0.38f, -1.8f}, {-0.78f, 0.38f, 1.3f}, {0.78f, 0.38f, 1.3f}};
    /// A tree of trunk and crown, and a bush, standing on `at`.
    static void Tree(Scenery& scenery, engine::Vector3 at, float size);
    static void Bush(Scenery& scenery, engine::Vector3 at, float size);
};

}  // namespace content
