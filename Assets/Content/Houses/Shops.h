#pragma once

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
};

}  // namespace content
