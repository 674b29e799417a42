#pragma once

#include "Engine/Core/Vector.h"
#include "Engine/Scene/Object.h"

namespace engine {
class SceneBuilder;
}

class NewMeta;

namespace content {

struct HudScreen;

/// The city map: a small town of streets and trees, far from every plot, seen by a camera of its own from above.
/// Its shops are children 1 to `kShopSlots` of one parent: the burger house, the mall and the coffee shop, which
/// are raised with hammers, then lots still fenced off. Citizens walk its streets once a shop is built.
class CityMapScene {
public:
    static constexpr const char* kName = "CityMap";
    /// The town's middle, well away from the plots, which line up along +x from the origin.
    static constexpr engine::Vector3 kOrigin{0, 0, -400};
    static constexpr int kShopSlots = 10;
    /// Shops that can be built; the later slots are locked lots.
    static constexpr int kShops = 3;
    static constexpr int kHammerCosts[kShops] = {3, 5, 8};
    /// Under a shop: where citizens stand to visit it.
    static constexpr int kVisitSpot = 4;
    static constexpr const char* kCitizenPath = "CityMap/Citizen";
    static constexpr const char* kCoinUpPath = "CityMap/CoinUp";

    static void RegisterTemplates();
    static void Build(engine::SceneBuilder& scene);
    /// The play scene's map controls on the HUD, the HUD's city-map button becoming the first of them.
    static engine::Ref<NewMeta> AddPlayControls(const HudScreen& hud);
};

}  // namespace content
