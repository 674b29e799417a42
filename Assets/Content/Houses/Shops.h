#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Scene/Object.h"

namespace content {

/// The city map's shops, each in the four templates of its folder under "House/Meta/": the burger house, the mall and
/// the coffee shop. Each takes the three or four materials of its own machines, with no wood; they have no storeys,
/// so their storey sets hold empty groups, and they are built where the house's final placement moves them onto
/// their foundation.
class Shops {
public:
    static void Register();
    /// Once their groups carry their scripts: each group waits until the one before it is full, so that the walls
    /// stand before the roof and the roof before what stands on it.
    static void Assemble();
    /// Shop `shop` (0 the burger house, 1 the mall, 2 the coffee shop) as it stands once built, every piece shown,
    /// on its foundation, as a child of `parent` centred on its origin with the foundation's top at y 0.
    static engine::Ref<engine::Object> Finished(engine::Ref<engine::Object> parent, int shop);
    /// The colours of the shops' own materials, `Brick1_1` to `Brick3_2` in type order, for the level's pieces.
    static std::vector<engine::Color> MaterialColors();
};

}  // namespace content
