#pragma once

namespace content {

/// The bonus levels' landmarks, each in the four templates of its folder under "House/Bonus/": the clock tower, the
/// leaning tower and the iron tower. They have no storeys, so their storey sets hold empty groups of the ground
/// groups' tags, and they are built where the house's final placement moves them onto their foundation.
class Landmarks {
public:
    static void Register();
};

}  // namespace content
